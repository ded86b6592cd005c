// Named text flags over a store: an absent flag reads "" and setting an empty
// text removes it. No events are raised.
#pragma once

#include <memory>
#include <string>

#include "framework/IFlagString.h"

namespace QXPackage {

class FlagString {
public:
    FlagString() = default;
    explicit FlagString(std::shared_ptr<IFlagString> store) : _flag(std::move(store)) {}

    static inline std::shared_ptr<FlagString> Instance;

    std::string GetFlag(const std::string& name) const;
    void SetFlag(const std::string& name, const std::string& value);
    void RemoveFlag(const std::string& name);

private:
    std::shared_ptr<IFlagString> _flag;
};

}  // namespace QXPackage
