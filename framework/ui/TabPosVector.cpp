/*
 * Moves a single target among stored positions, so only the active index does any work.
 * `OutOfRange` hides the target and the next valid selection shows it again.
 */
#include "framework/ui/TabPosVector.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TabPlace.h"

namespace QXPackage {

ENGINE_REFLECT(TabPosVector) {
    type.BaseType<Tab>();
}

void TabPosVector::ActivateTab(int index) {
    if (!target) {
        ReportMissing("target", 0);
        return;
    }
    target->sceneObject()->SetActive(true);
    TabPlace::Put(*target, targetList[index] + offset);
}

void TabPosVector::OutOfRange() {
    if (target) target->sceneObject()->SetActive(false);
}

std::vector<std::string> TabPosVector::MissingEntries() const {
    std::vector<std::string> out;
    if (!target) out.push_back("target");
    return out;
}

// Rebuilds `targetList` from the helper transforms. An empty helper becomes the zero position
// rather than being dropped, so later indices still match. The offset is left out, as
// `ActivateTab` adds it.
void TabPosVector::SetPostionFromHelper() {
    std::vector<glm::vec3> positions;
    for (auto& t : targetHelper) positions.push_back(t ? TabPlace::Of(*t) : glm::vec3(0));
    targetList = std::move(positions);
}

}  // namespace QXPackage
