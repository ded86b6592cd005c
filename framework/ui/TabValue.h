// The tab switcher as a value that a screen embeds as a field: the same model
// as the Tab component (see Tab.h), without a scene object of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/QXAction.h"

namespace QXPackage {

class TabValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabValue";
    virtual ~TabValue() = default;

    int currentTabNum = 0;
    QXAction<> OutRangeCallback;

    virtual int Length() const = 0;
    virtual void ActivateTab(int index) = 0;
    virtual void DeactivateTab(int index) = 0;
    virtual void OutOfRange() {}

    void Select(int n);

    virtual std::vector<std::string> MissingEntries() const { return {}; }

    template <class V>
    void Fields(V& v) {
        v("currentTabNum", currentTabNum);
    }

protected:
    virtual std::string_view KindName() const { return ClassName; }
    void ReportMissing(std::string_view list, int index) const;
};

}  // namespace QXPackage
