// The top bar's balances: the coin and gem labels show the balance at once when
// shown, count to each new balance while shown, and stop following when hidden.
#include <gtest/gtest.h>

#include "../../SavingFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Wallet.h"
#include "game/screens/frontend/UIWalletCoin.h"
#include "game/screens/frontend/UIWalletGem.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class WalletDisplay : public gametest::SavingFixture {};

TEST_F(WalletDisplay, BalancesShowAtOnceAndFollowWhileShown) {
    FreshUser();
    Wallet::Instance->AddCredit(CostType::Point, 1500 - Wallet::Instance->GetCredit(CostType::Point));
    Wallet::Instance->AddCredit(CostType::CashPoint, 12 - Wallet::Instance->GetCredit(CostType::CashPoint));
    auto* coinObj = engine::SceneObject::Create("coins");
    coinObj->SetActive(false);
    auto* coins = coinObj->AddComponent<UIWalletCoin>();
    coins->_tValue.text = coinObj->AddComponent<engine::Text>();
    auto* gemObj = engine::SceneObject::Create("gems");
    gemObj->SetActive(false);
    auto* gems = gemObj->AddComponent<UIWalletGem>();
    gems->_tValue.text = gemObj->AddComponent<engine::Text>();
    coinObj->SetActive(true);
    gemObj->SetActive(true);
    EXPECT_EQ(coins->_tValue.text->text, "1,500");
    EXPECT_EQ(gems->_tValue.text->text, "12");

    Wallet::Instance->AddCredit(CostType::Point, 500);
    h.StepSeconds(1.0f);
    EXPECT_EQ(coins->_tValue.text->text, "2,000");
    EXPECT_EQ(gems->_tValue.text->text, "12");

    coinObj->SetActive(false);
    Wallet::Instance->AddCredit(CostType::Point, 1000);
    h.StepSeconds(1.0f);
    EXPECT_EQ(coins->_tValue.text->text, "2,000") << "a hidden label does not follow";
    coinObj->SetActive(true);
    EXPECT_EQ(coins->_tValue.text->text, "3,000");
}

}  // namespace
