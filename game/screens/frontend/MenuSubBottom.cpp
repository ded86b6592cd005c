/*
 * Turns the bottom bar's two buttons into state machine events; the bar keeps no state and opens
 * no screen itself, so the receiving state decides what follows.
 */
#include "game/screens/frontend/MenuSubBottom.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSubBottom) {
    type.BaseType<Menu>();
    type.Method("OnButtonManageShip", &MenuSubBottom::OnButtonManageShip);
    type.Method("OnButtonOption", &MenuSubBottom::OnButtonOption);
}

void MenuSubBottom::OnButtonManageShip() {
    FsmEntity::SendEvent("SHIP_MANAGE");
}
void MenuSubBottom::OnButtonOption() {
    FsmEntity::SendEvent("OPTION");
}

}  // namespace QXPackage::Vorlane
