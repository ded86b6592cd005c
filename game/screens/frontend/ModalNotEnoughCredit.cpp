/*
 * Picks the page for the missing currency and routes the dialog's buttons to the shop. Init runs
 * the base setup and then SelectPage; the three supported MoveTo methods go through GoToShop, the
 * numbered ones through NoRoute, which only logs.
 */
#include "game/screens/frontend/ModalNotEnoughCredit.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/frontend/MenuShopTab.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalNotEnoughCredit) {
    type.BaseType<MenuCreditBuyModal>();
}

void ModalNotEnoughCredit::Init(CostType costType) {
    MenuCreditBuyModal::Init(costType);
    if (costType == CostType::CashPoint)
        SelectPage(1);
    else if (costType == CostType::Point)
        SelectPage(0);
}

// At most one page stays active: with two pages, page 1 switches entry 0 off and entry 1 on. A
// number outside the list switches them all off.
void ModalNotEnoughCredit::SelectPage(int page) {
    _page = page;
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i]) _pages[i]->SetActive(int(i) == page);
}

// The dialog is closed first, by its scene object's name, and the rest uses only the argument and
// static state, not this object's members.
void ModalNotEnoughCredit::GoToShop(int tab) {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<Menu>(sceneObject()->name());
    engine::Fsm* current = FsmEntity::currentFsm.get();
    MenuShopTab* shop = MenuShopTab::Instance();
    // Both conditions are needed: the shop state must be current and its menu must exist before a
    // tab can be switched in place.
    if (current && current->fsmName() == "fsmShop" && shop) {
        shop->OnButtonTab(tab);
        return;
    }
    // The tab is stored before the event is sent, so that it is already set if the event is
    // handled at once.
    MenuShopTab::_State = tab;
    FsmEntity::SendEvent("SHOP");
}

void ModalNotEnoughCredit::MoveToCashPointShop() {
    GoToShop(2);
}
// Mileage shares tab 2 with gems, while coins use tab 1. These are shop tab numbers, unrelated to
// the dialog's page numbers 0 and 1.
void ModalNotEnoughCredit::MoveToMileagePointShop() {
    GoToShop(2);
}
void ModalNotEnoughCredit::MoveToPointShop() {
    GoToShop(1);
}

// Logs the route and the menu's name, or an empty name without a scene object. The dialog stays
// open and the shop is not entered.
void ModalNotEnoughCredit::NoRoute(const char* route) {
    engine::Log::Errorf("menu '{}': {} has no shop tab; the wallet keeps coins, gems and mileage only",
                        sceneObject() ? sceneObject()->name() : std::string(), route);
}

// This and the numbered overrides below pass their own method name, so the log tells which route
// was asked for.
void ModalNotEnoughCredit::MoveToPointShop2() {
    NoRoute("MoveToPointShop2");
}
void ModalNotEnoughCredit::MoveToPointShop3() {
    NoRoute("MoveToPointShop3");
}
void ModalNotEnoughCredit::MoveToPointShop4() {
    NoRoute("MoveToPointShop4");
}
void ModalNotEnoughCredit::MoveToPointShop5() {
    NoRoute("MoveToPointShop5");
}
void ModalNotEnoughCredit::MoveToPointShop6() {
    NoRoute("MoveToPointShop6");
}
void ModalNotEnoughCredit::MoveToPointShop7() {
    NoRoute("MoveToPointShop7");
}
void ModalNotEnoughCredit::MoveToPointShop8() {
    NoRoute("MoveToPointShop8");
}
void ModalNotEnoughCredit::MoveToPointShop9() {
    NoRoute("MoveToPointShop9");
}
void ModalNotEnoughCredit::MoveToPointShop10() {
    NoRoute("MoveToPointShop10");
}
void ModalNotEnoughCredit::MoveToPointShop11() {
    NoRoute("MoveToPointShop11");
}
void ModalNotEnoughCredit::MoveToPointShop12() {
    NoRoute("MoveToPointShop12");
}

}  // namespace QXPackage::Vorlane
