/*
 * Moves one target to wherever the chosen transform is at the moment of selection; a place that
 * moves later is not followed.
 */
#include "framework/ui/TabPositionValue.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/TabPlace.h"

namespace QXPackage {

void TabPositionValue::ActivateTab(int index) {
    if (!target) {
        ReportMissing("target", 0);
        return;
    }
    target->sceneObject()->SetActive(true);
    auto* place = targetList[index].get();
    // The target is already shown by now, so with an empty place it stays visible at its previous
    // position.
    if (!place) {
        ReportMissing("targetList", index);
        return;
    }
    TabPlace::Put(*target, TabPlace::Of(*place) + offset);
}

void TabPositionValue::OutOfRange() {
    if (target) target->sceneObject()->SetActive(false);
}

std::vector<std::string> TabPositionValue::MissingEntries() const {
    std::vector<std::string> out;
    if (!target) out.push_back("target");
    // Needs both the target and each place, so either kind of gap is listed.
    for (size_t i = 0; i < targetList.size(); ++i)
        if (!targetList[i]) out.push_back("targetList[" + std::to_string(i) + "]");
    return out;
}

}  // namespace QXPackage
