/*
 * Both switch calls end in Apply, which assigns one of the two colours to the entry at the index.
 */
#include "framework/ui/TabTextColorValue.h"

namespace QXPackage {

void TabTextColorValue::ActivateTab(int index) {
    Apply(index, true);
}

void TabTextColorValue::DeactivateTab(int index) {
    Apply(index, false);
}

void TabTextColorValue::Apply(int index, bool active) {
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->color = (active ? activeColor : deactiveColor);
}

// An empty result means that every entry of targetList is set; an empty list gives one too.
std::vector<std::string> TabTextColorValue::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
