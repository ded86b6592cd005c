/*
 * Registers the help screen's back handler for reflection and turns the back key into a BACK event
 * for the state machine.
 */
#include "game/screens/frontend/MenuHelp.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuHelp) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &MenuHelp::OnBackEvent);
}

void MenuHelp::OnBackEvent() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
