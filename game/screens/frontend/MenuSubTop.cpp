/*
 * Turns the shop button into a state machine event, leaving the change of screen to the current
 * state.
 */
#include "game/screens/frontend/MenuSubTop.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSubTop) {
    type.BaseType<Menu>();
    type.Method("OnButtonShop", &MenuSubTop::OnButtonShop);
}

void MenuSubTop::OnButtonShop() {
    FsmEntity::SendEvent("SHOP");
}

}  // namespace QXPackage::Vorlane
