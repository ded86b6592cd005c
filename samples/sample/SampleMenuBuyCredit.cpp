/*
 * Pays credit straight into the wallet it shares with SampleMenuFlagWallet. The cash and point
 * moves go through Pay, which adds the amount and closes the dialog; the numbered moves only log
 * an error and leave the dialog open. The wallet is looked up in Start and, if it was not there
 * yet, again at payment.
 */
#include "samples/sample/SampleMenuBuyCredit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "samples/sample/SampleMenuFlagWallet.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuBuyCredit) {
    type.BaseType<MenuCreditBuyModal>();
}

void SampleMenuBuyCredit::Start() {
    MenuCreditBuyModal::Start();
    if (auto* sample = engine::FindObjectOfType<SampleMenuFlagWallet>()) _wallet = sample->_wallet;
}

void SampleMenuBuyCredit::Pay(CostType type) {
    // The pointer copied in Start is null when the sample was not found or had not yet made its
    // wallet in OnEnable, so the lookup is tried once more here.
    if (!_wallet)
        if (auto* sample = engine::FindObjectOfType<SampleMenuFlagWallet>()) _wallet = sample->_wallet;
    if (_wallet) _wallet->AddCredit(type, 1000);
    // Closing does not depend on the payment: without a wallet nothing is added, yet the dialog
    // still closes. The menu is named by its scene object.
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuCreditBuyModal>(sceneObject()->name());
}

void SampleMenuBuyCredit::NotImplemented(const char* move) {
    engine::Log::Errorf("{}: not implemented in the sample", move);
}

void SampleMenuBuyCredit::MoveToCashPointShop() {
    Pay(CostType::CashPoint);
}
void SampleMenuBuyCredit::MoveToMileagePointShop() {}
void SampleMenuBuyCredit::MoveToPointShop() {
    Pay(CostType::Point);
}
void SampleMenuBuyCredit::MoveToPointShop2() {
    NotImplemented("MoveToPointShop2");
}
void SampleMenuBuyCredit::MoveToPointShop3() {
    NotImplemented("MoveToPointShop3");
}
void SampleMenuBuyCredit::MoveToPointShop4() {
    NotImplemented("MoveToPointShop4");
}
void SampleMenuBuyCredit::MoveToPointShop5() {
    NotImplemented("MoveToPointShop5");
}
void SampleMenuBuyCredit::MoveToPointShop6() {
    NotImplemented("MoveToPointShop6");
}
void SampleMenuBuyCredit::MoveToPointShop7() {
    NotImplemented("MoveToPointShop7");
}
void SampleMenuBuyCredit::MoveToPointShop8() {
    NotImplemented("MoveToPointShop8");
}
void SampleMenuBuyCredit::MoveToPointShop9() {
    NotImplemented("MoveToPointShop9");
}
void SampleMenuBuyCredit::MoveToPointShop10() {
    NotImplemented("MoveToPointShop10");
}
void SampleMenuBuyCredit::MoveToPointShop11() {
    NotImplemented("MoveToPointShop11");
}
void SampleMenuBuyCredit::MoveToPointShop12() {
    NotImplemented("MoveToPointShop12");
}

}  // namespace QXPackage::Sample
