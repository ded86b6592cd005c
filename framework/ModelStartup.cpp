/*
 * Runs the four loads from one start-up hook, which fixes their order: rows are filed and sorted
 * before a stable model's Init can read them.
 */
#include "framework/ModelStartup.h"

#include "engine/core/StartupHooks.h"
#include "framework/Model.h"
#include "framework/ModelList.h"
#include "framework/ModelOnScene.h"
#include "framework/ModelStable.h"

namespace QXPackage {

void ModelStartup::OnLoad() {
    Model<>::OnLoad();
    ModelList<>::OnLoad();
    ModelStable<>::OnLoad();
    ModelOnScene<>::OnLoad();
}

}  // namespace QXPackage

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageModelOnLoad) {
    QXPackage::ModelStartup::OnLoad();
}
