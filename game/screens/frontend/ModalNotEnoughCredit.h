// The game's not-enough-currency dialog, opened by the wallet for coins, gems
// and mileage. Its two pages tell which currency is short (page 0 coins, page 1
// gems); its yes button leads to the shop's coin tab (coins) or gem tab (gems
// and mileage): switched in place when the shop is open already, else entered
// with "SHOP". The wallet has no other coin kinds, so their routes only report
// the fault.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/ui/MenuCreditBuyModal.h"

namespace QXPackage::Vorlane {

class ModalNotEnoughCredit : public MenuCreditBuyModal {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalNotEnoughCredit";

    // The dialog's pages: 0 the coins text, 1 the gems text.
    std::vector<engine::Ref<engine::SceneObject>> _pages;
    int _page = 0;

    void Init(CostType costType) override;
    void MoveToCashPointShop() override;
    void MoveToMileagePointShop() override;
    void MoveToPointShop() override;
    void MoveToPointShop2() override;
    void MoveToPointShop3() override;
    void MoveToPointShop4() override;
    void MoveToPointShop5() override;
    void MoveToPointShop6() override;
    void MoveToPointShop7() override;
    void MoveToPointShop8() override;
    void MoveToPointShop9() override;
    void MoveToPointShop10() override;
    void MoveToPointShop11() override;
    void MoveToPointShop12() override;

    template <class V>
    void Fields(V& v) {
        MenuCreditBuyModal::Fields(v);
        v("_pages", _pages);
    }

private:
    void SelectPage(int page);
    void GoToShop(int tab);
    void NoRoute(const char* route);
};

}  // namespace QXPackage::Vorlane
