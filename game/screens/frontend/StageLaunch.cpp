/*
 * Writes the static mode flags of the game controller and then asks for the game scene. The flags
 * are set before the load, and being static they do not depend on any object of the scene being
 * left.
 */
#include "game/screens/frontend/StageLaunch.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void StageLaunch::PrepareStage() {
    GameController::_gameMode = 1;
    GameController::_continue = false;
}

void StageLaunch::StartStage() {
    PrepareStage();
    const std::string scene(kGameScene);
    // A failed load is only logged; the flags keep the values just set.
    if (!engine::SceneManager::LoadScene(scene)) engine::Log::Errorf("StageLaunch: no scene \"{}\"", scene);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::StageLaunch) {
    type.StaticMethod("StartStage", &QXPackage::Vorlane::StageLaunch::StartStage);
    type.StaticMethod("PrepareStage", &QXPackage::Vorlane::StageLaunch::PrepareStage);
}
