/*
 * Places one shared target from a list of vectors. Activation switches the target on before
 * placing it, which undoes the hiding done by `OutOfRange`; without a target it only reports the
 * gap.
 */
#include "framework/ui/TabPosVectorValue.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/TabPlace.h"

namespace QXPackage {

void TabPosVectorValue::ActivateTab(int index) {
    if (!target) {
        ReportMissing("target", 0);
        return;
    }
    target->sceneObject()->SetActive(true);
    TabPlace::Put(*target, targetList[index] + offset);
}

void TabPosVectorValue::OutOfRange() {
    if (target) target->sceneObject()->SetActive(false);
}

std::vector<std::string> TabPosVectorValue::MissingEntries() const {
    std::vector<std::string> out;
    if (!target) out.push_back("target");
    return out;
}

}  // namespace QXPackage
