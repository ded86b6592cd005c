/*
 * Writes the active state name and the ship-moving flag into a label once per enable, so later
 * changes don't show until the next one.
 */
#include "game/screens/common/UIHelpDebug.h"

#include <fmt/format.h>

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void UIHelpDebug::OnEnable() {
    if (!_tDic) return;
    auto& fsm = FsmEntity::currentFsm;
    auto* controller = GameController::Instance();
    // Without a state machine the name is empty, and without a controller the flag reads False.
    _tDic->text = fmt::format("{0} - {1}", fsm ? fsm->activeStateName() : std::string(),
                              controller && controller->_isMoveShip() ? "True" : "False");
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIHelpDebug) {}
