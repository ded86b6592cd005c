// The start-up load of "Model" after the first scene: single models, table rows
// and then stable models, in this order, because a stable model's Init may read
// the tables (the first-run defaults of the saved progress are built from the
// ship rows). Scene models follow once every asset is registered.
#include "engine/core/StartupHooks.h"
#include "framework/Model.h"
#include "framework/ModelList.h"
#include "framework/ModelOnScene.h"
#include "framework/ModelStable.h"

ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageModelOnLoad) {
    QXPackage::Model<>::OnLoad();
    QXPackage::ModelList<>::OnLoad();
    QXPackage::ModelStable<>::OnLoad();
    ModelOnScene<>::OnLoad();
}
