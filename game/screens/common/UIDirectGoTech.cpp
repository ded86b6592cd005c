/*
 * Hands its tech to MenuTech through a static, then sends the TECH event; the focus is set first
 * so that it is ready when the event is handled.
 */
#include "game/screens/common/UIDirectGoTech.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/screens/battle/MenuTech.h"

namespace QXPackage::Vorlane {

void UIDirectGoTech::OnButtonDirectGo() {
    MenuTech::_FocusTech = _tech;
    FsmEntity::SendEvent("TECH");
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIDirectGoTech) {
    using T = QXPackage::Vorlane::UIDirectGoTech;
    type.Method("OnButtonDirectGo", &T::OnButtonDirectGo);
}
