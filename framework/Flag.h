// Named integer flags over the saved progress: progress facts such as tutorials
// seen, tips shown and the remove-ads entitlement "raKey". An absent flag reads
// 0 and setting 0 removes it, so the store holds only flags that are set, in the
// order they were first set. Flag texts in designer data are a name ("tuto1",
// meaning 1) or a name, a colon and a decimal value ("tuto1:3").
#pragma once

#include <memory>
#include <string>

#include "framework/IFlag.h"
#include "framework/QXAction.h"

namespace QXPackage {

class Flag {
public:
    Flag() = default;
    explicit Flag(std::shared_ptr<IFlag> store) : _flag(std::move(store)) {}
    void Init(std::shared_ptr<IFlag> store) { _flag = std::move(store); }

    // The process-wide service; the saved progress makes a new one over itself
    // each time it is initialised.
    static inline std::shared_ptr<Flag> Instance;
    // Raised with the name after every change: a new flag, a new value, a removal.
    static inline QXAction<std::string> _OnFlagChange;
    // Raised with the name when a flag is added with a positive value, before _OnFlagChange.
    static inline QXAction<std::string> _OnFirstFlagSet;

    int GetFlag(const std::string& name) const;
    void SetFlag(const std::string& name, int value);
    void RemoveFlag(const std::string& name);

    // A name alone sets 1; "name:value" sets the value (0 removes the flag).
    void SetFlagFormat(const std::string& text);
    // A name alone: whether the flag is above 0; "name:value": whether it equals the value.
    bool HasFlagFormat(const std::string& text) const;
    // A name alone sets 1 when the flag reads 0; "name:value" with a value of 1 or
    // more raises the flag to that value when it reads less; below 1 changes nothing.
    void SetFlagFormatIfBlow(const std::string& text);

private:
    std::shared_ptr<IFlag> _flag;
};

}  // namespace QXPackage
