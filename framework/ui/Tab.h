// A tab switcher: selecting index k gives target k its active look and every
// other target its inactive look. An index outside the targets is no error: it
// raises OutRangeCallback, runs OutOfRange and leaves every target inactive.
// The kinds differ only in what the two looks are. Kinds that do not skip
// missing entries log each one (with the template and the list) and pass over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/QXAction.h"

namespace QXPackage {

class Tab : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Tab";

    // The last index given to Select, stored even when out of range.
    int currentTabNum = 0;
    QXAction<> OutRangeCallback;

    virtual int GetLength() const = 0;
    virtual void ActivateTab(int index) = 0;
    virtual void DeactivateTab(int index) = 0;
    virtual void OutOfRange() {}

    void Select(int n);

    // The entries of the target lists that are missing although this kind needs
    // every one ("targetList[2]"); none for kinds that skip missing entries.
    virtual std::vector<std::string> MissingEntries() const { return {}; }
    // "template/object" of this tab, for log lines and the data check.
    std::string Where() const;

    template <class V>
    void Fields(V& v) {
        v("currentTabNum", currentTabNum);
    }

protected:
    // Logs a missing entry of a kind that needs them all.
    void ReportMissing(std::string_view list, int index) const;
};

}  // namespace QXPackage
