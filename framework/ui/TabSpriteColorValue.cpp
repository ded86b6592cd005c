/*
 * Writes one of two colours to a sprite renderer, the flag given to Apply deciding which; the
 * previous colour isn't kept.
 */
#include "framework/ui/TabSpriteColorValue.h"

namespace QXPackage {

void TabSpriteColorValue::ActivateTab(int index) {
    Apply(index, true);
}

void TabSpriteColorValue::DeactivateTab(int index) {
    Apply(index, false);
}

void TabSpriteColorValue::Apply(int index, bool active) {
    // index must be below targetList.size(), as operator[] makes no check.
    auto* t = targetList[index].get();
    if (!t) {
        ReportMissing("targetList", index);
        return;
    }
    t->color = (active ? activeColor : deactiveColor);
}

std::vector<std::string> TabSpriteColorValue::MissingEntries() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
