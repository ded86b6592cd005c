/*
 * Handles the buttons of the dialog that offers the shop when a currency is short, and keeps the
 * game's pause balanced around it. Opening() takes a pause level and Dead() or Disable() returns
 * it, with _holdsPause seeing to it that repeats change nothing. Init() supplies the currency and
 * callbacks that the buttons use later.
 */
#include "framework/ui/MenuCreditBuyModal.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(MenuCreditBuyModal) {
    type.BaseType<Menu>();
    type.Method("OnButtonMoveToShop", &MenuCreditBuyModal::OnButtonMoveToShop);
    type.Method("OnButtonCancel", &MenuCreditBuyModal::OnButtonCancel);
}

// Callbacks and the pause flag are left out on purpose: a copy that inherited _holdsPause would
// resume a pause it never took.
MenuCreditBuyModal::MenuCreditBuyModal(const MenuCreditBuyModal& other)
    : MenuWithTween<MenuCreditBuyModal>(other), _costType(other._costType) {}

void MenuCreditBuyModal::ReleasePause() {
    // Dead() after Disable(), or the other way round, finds the flag cleared and gives nothing
    // back twice.
    if (!_holdsPause) return;
    _holdsPause = false;
    PauseGame::Resume();
}

void MenuCreditBuyModal::Opening() {
    if (!_holdsPause) {
        _holdsPause = true;
        PauseGame::Pause();
    }
    MenuWithTween<MenuCreditBuyModal>::Opening();
}

void MenuCreditBuyModal::Dead() {
    ReleasePause();
    MenuWithTween<MenuCreditBuyModal>::Dead();
}

void MenuCreditBuyModal::Disable() {
    MenuWithTween<MenuCreditBuyModal>::Disable();
    ReleasePause();
}

void MenuCreditBuyModal::Init(CostType costType) {
    _costType = costType;
}

void MenuCreditBuyModal::Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                              CostType costType) {
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    // Goes through the shorter Init(), so an override of that one also sees this path.
    Init(costType);
}

void MenuCreditBuyModal::OnButtonMoveToShop() {
    if (_yesCallback) {
        _yesCallback();
        return;
    }
    // Mileage, for example, opens the mileage page and then falls through to OnButtonCancel(). A
    // currency without a page, such as None, only closes the dialog.
    switch (_costType) {
        case CostType::CashPoint:
            MoveToCashPointShop();
            break;
        case CostType::Mileage:
            MoveToMileagePointShop();
            break;
        case CostType::Point:
            MoveToPointShop();
            break;
        case CostType::Point2:
            MoveToPointShop2();
            break;
        case CostType::Point3:
            MoveToPointShop3();
            break;
        case CostType::Point4:
            MoveToPointShop4();
            break;
        case CostType::Point5:
            MoveToPointShop5();
            break;
        case CostType::Point6:
            MoveToPointShop6();
            break;
        case CostType::Point7:
            MoveToPointShop7();
            break;
        case CostType::Point8:
            MoveToPointShop8();
            break;
        case CostType::Point9:
            MoveToPointShop9();
            break;
        case CostType::Point10:
            MoveToPointShop10();
            break;
        case CostType::Point11:
            MoveToPointShop11();
            break;
        case CostType::Point12:
            MoveToPointShop12();
            break;
        default:
            break;
    }
    OnButtonCancel();
}

void MenuCreditBuyModal::OnButtonCancel() {
    if (_noCallback) _noCallback();
    // Without a manager only the callback runs and the dialog stays as it is.
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<Menu>(sceneObject()->name());
}

void MenuCreditBuyModal::OnBackEvent() {
    OnButtonCancel();
}

}  // namespace QXPackage
