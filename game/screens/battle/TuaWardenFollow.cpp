/*
 * Swaps the followed object for the first flagship; pointer, camera and timing stay with
 * TuaShipFollow. A null target makes the base keep its pointer hidden.
 */
#include "game/screens/battle/TuaWardenFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaWardenFollow) {}

engine::SceneObject* TuaWardenFollow::FindTarget() const {
    if (GameController::_myWarden.empty() || !GameController::_myWarden[0]) return nullptr;
    return GameController::_myWarden[0]->sceneObject();
}

}  // namespace QXPackage::Vorlane
