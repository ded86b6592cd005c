// The not-enough-currency dialog the wallet opens when a price cannot be paid:
// its yes button takes the player to the shop page of the short currency, its
// no button and the back key close it. The game supplies the concrete dialog
// (the template named by the framework settings, notEnoughCreditModal). It
// holds one pause level from its opening to the end of its closing, and never
// more than one (a reopening while closing adds none; Disable() gives it back).
#pragma once

#include <functional>
#include <string_view>

#include "framework/CostType.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage {

class MenuCreditBuyModal : public MenuWithTween<MenuCreditBuyModal>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuCreditBuyModal";

    CostType _costType = CostType::None;
    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;

    MenuCreditBuyModal() = default;
    MenuCreditBuyModal(const MenuCreditBuyModal& other);

    void Opening() override;
    void Dead() override;
    void Disable() override;

    void OnBackEvent() override;
    virtual void Init(CostType costType);
    virtual void Init(std::function<void()> yesCallback, std::function<void()> noCallback, CostType costType);
    // Bound to the yes button: the yes callback when given (the dialog stays),
    // else the shop of the short currency and then OnButtonCancel.
    virtual void OnButtonMoveToShop();
    // Bound to the no button: the no callback, then closes the dialog by name.
    virtual void OnButtonCancel();
    virtual void MoveToCashPointShop() = 0;
    virtual void MoveToMileagePointShop() = 0;
    virtual void MoveToPointShop() = 0;
    virtual void MoveToPointShop2() = 0;
    virtual void MoveToPointShop3() = 0;
    virtual void MoveToPointShop4() = 0;
    virtual void MoveToPointShop5() = 0;
    virtual void MoveToPointShop6() = 0;
    virtual void MoveToPointShop7() = 0;
    virtual void MoveToPointShop8() = 0;
    virtual void MoveToPointShop9() = 0;
    virtual void MoveToPointShop10() = 0;
    virtual void MoveToPointShop11() = 0;
    virtual void MoveToPointShop12() = 0;

    bool holdsPause() const { return _holdsPause; }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuCreditBuyModal>::Fields(v);
        v("_costType", _costType);
    }

private:
    void ReleasePause();
    bool _holdsPause = false;
};

}  // namespace QXPackage
