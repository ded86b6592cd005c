// The sample's not-enough-currency dialog: its shop moves pay 1000 gems or
// coins into the wallet of the scene's flag and wallet sample and close it.
#pragma once

#include <memory>
#include <string_view>

#include "framework/Wallet.h"
#include "framework/ui/MenuCreditBuyModal.h"

namespace QXPackage::Sample {

class SampleMenuBuyCredit : public MenuCreditBuyModal {
public:
    static constexpr std::string_view ClassName = "QXPackage.Sample.SampleMenuBuyCredit";
    std::shared_ptr<Wallet> _wallet;

    void Start() override;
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

private:
    void Pay(CostType type);
    void NotImplemented(const char* move);
};

}  // namespace QXPackage::Sample
