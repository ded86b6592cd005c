// The wallet over a store of balances: half-to-even rounding, all-or-nothing
// payments (two entries of one kind counted together), the short kind and the
// not-enough-currency dialog, and the wallet without a store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/Harness.h"
#include "framework/IWallet.h"
#include "framework/Wallet.h"
#include "framework/ui/IMenuService.h"

namespace {

using QXPackage::Cost;
using QXPackage::CostType;
using QXPackage::Wallet;

// A store with just these three balances. The accessors return references to the members, so a
// test can seed a balance or read the result directly, without going through the wallet.
class Balances : public QXPackage::IWallet {
public:
    QXPackage::ObservableDouble coin, gem, mileage;
    QXPackage::ObservableDouble& Point() override { return coin; }
    QXPackage::ObservableDouble& CashPoint() override { return gem; }
    QXPackage::ObservableDouble& Mileage() override { return mileage; }
};

// Shows nothing: it records which currency each request named and keeps both callbacks, so a test
// can play the player's answer later. A test that needs it creates it locally and installs it with
// SetCurrent.
class DialogMenus : public QXPackage::IMenuService {
public:
    std::vector<CostType> opened;
    std::function<void()> yes, no;
    std::vector<engine::SceneObject*> MenuPanelObjects() override { return {}; }
    void OpenCreditShopModal(CostType lack, std::function<void()> y, std::function<void()> n) override {
        opened.push_back(lack);
        yes = std::move(y);
        no = std::move(n);
    }
};

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<Balances>();
        wallet = std::make_unique<Wallet>(store);
    }
    // The service is a local of the test that installs it, while the current pointer is static.
    // Clearing it here keeps the next test from reaching a destroyed object.
    void TearDown() override { QXPackage::IMenuService::SetCurrent(nullptr); }
    // Writes all three balances, so Set(10) also empties gems and mileage. Tests rely on this to
    // start from a known state in the middle of a body.
    void Set(double coins, double gems = 0, double mileage = 0) {
        store->coin.SetValue(coins);
        store->gem.SetValue(gems);
        store->mileage.SetValue(mileage);
    }

    // Declared first, so it is built before the store and the wallet and destroyed after them.
    engine::testing::Harness h;
    std::shared_ptr<Balances> store;
    std::unique_ptr<Wallet> wallet;
};

// 2.5 rounds to 2 and leaves 8, then 3.5 rounds to 4 and leaves 4. Rounding halves up would leave
// 7 and then 3. The second half repeats the sums through the overload that takes one kind and an
// amount, which must round the same way.
TEST_F(WalletTest, PaymentsRoundHalfToEven) {
    Set(10);
    EXPECT_TRUE(wallet->ConsumeCredit({Cost(CostType::Point, 2.5)}));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 8);
    EXPECT_TRUE(wallet->ConsumeCredit({Cost(CostType::Point, 3.5)}));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 4);

    Set(10);
    EXPECT_TRUE(wallet->ConsumeCredit(CostType::Point, 2.5));
    EXPECT_TRUE(wallet->ConsumeCredit(CostType::Point, 3.5));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 4);
}

TEST_F(WalletTest, AnAmountThatRoundsToTheBalanceIsCovered) {
    struct Case {
        double amount;
        bool paid;
        double left;
    } cases[] = {{10.5, true, 0}, {11.5, false, 10}, {9.5, true, 0}, {10.4, true, 0}, {10.6, false, 10}};
    for (auto& c : cases) {
        Set(10);
        EXPECT_EQ(wallet->ConsumeCredit({Cost(CostType::Point, c.amount)}), c.paid) << c.amount;
        EXPECT_EQ(wallet->GetCredit(CostType::Point), c.left) << c.amount;
        Set(10);
        EXPECT_EQ(wallet->ConsumeCredit(CostType::Point, c.amount), c.paid) << c.amount;
        EXPECT_EQ(wallet->GetCredit(CostType::Point), c.left) << c.amount;
    }
}

// Each entry of 60 fits into 100 alone, but together they ask for 120. The check, the payment and
// the search for the short kind must therefore all add up entries of one kind first.
TEST_F(WalletTest, TwoEntriesOfOneKindAreCheckedTogether) {
    Set(100);
    std::vector<Cost> twice{Cost(CostType::Point, 60), Cost(CostType::Point, 60)};
    EXPECT_FALSE(wallet->IsExistCredit(twice));
    EXPECT_FALSE(wallet->ConsumeCredit(twice));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 100);
    EXPECT_EQ(wallet->GetLackCostType(twice), CostType::Point);

    // 40 + 60 equals the balance, which is enough: a payment may take it down to exactly 0.
    std::vector<Cost> exact{Cost(CostType::Point, 40), Cost(CostType::Point, 60)};
    EXPECT_TRUE(wallet->ConsumeCredit(exact));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 0);
}

TEST_F(WalletTest, APaymentThatCannotBeCoveredTakesNothing) {
    Set(100, 5);
    // The coins would cover their 50, but 10 gems are asked of 5. The coin entry stands first, so
    // a wallet that paid entry by entry would already have taken it before finding the gems short.
    std::vector<Cost> price{Cost(CostType::Point, 50), Cost(CostType::CashPoint, 10)};
    EXPECT_FALSE(wallet->ConsumeCredit(price));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 100);
    EXPECT_EQ(wallet->GetCredit(CostType::CashPoint), 5);
    EXPECT_EQ(wallet->GetLackCostType(price), CostType::CashPoint);

    DialogMenus menus;
    QXPackage::IMenuService::SetCurrent(&menus);
    bool yes = false;
    wallet->PopCreditShopModal([&] { yes = true; }, nullptr, price);
    // An assertion that stops the test, because the next step calls the stored callback, and
    // calling an empty std::function throws.
    ASSERT_EQ(menus.opened, std::vector<CostType>{CostType::CashPoint});
    menus.yes();
    EXPECT_TRUE(yes);
}

// The list names coins first and mileage last, so the expected answers show a fixed priority, not
// list order. Each Set fills one more balance, which moves the answer on to the next kind; Free
// means that nothing is short.
TEST_F(WalletTest, TheShortKindIsMileageThenGemsThenCoins) {
    Set(0, 0, 0);
    std::vector<Cost> all{Cost(CostType::Point, 1), Cost(CostType::CashPoint, 1), Cost(CostType::Mileage, 1)};
    EXPECT_EQ(wallet->GetLackCostType(all), CostType::Mileage);
    Set(0, 0, 1);
    EXPECT_EQ(wallet->GetLackCostType(all), CostType::CashPoint);
    Set(0, 1, 1);
    EXPECT_EQ(wallet->GetLackCostType(all), CostType::Point);
    Set(1, 1, 1);
    EXPECT_EQ(wallet->GetLackCostType(all), CostType::Free);
    // Not rounded: 10.5 is short of a balance of 10 although the payment passes.
    Set(10);
    EXPECT_EQ(wallet->GetLackCostType({Cost(CostType::Point, 10.5)}), CostType::Point);

    DialogMenus menus;
    QXPackage::IMenuService::SetCurrent(&menus);
    // Every entry is covered, so no dialog may be requested even though a service is installed.
    Set(1, 1, 1);
    wallet->PopCreditShopModal(all);
    EXPECT_TRUE(menus.opened.empty());
    QXPackage::IMenuService::SetCurrent(nullptr);
    // All balances are now 0, so there is a short kind and a reason to open the dialog; only the
    // service is absent.
    Set(0);
    wallet->PopCreditShopModal(all);  // no menu service: nothing happens
}

TEST_F(WalletTest, FreeAndKindsWithoutBalance) {
    Set(7);
    EXPECT_TRUE(wallet->ConsumeCredit({Cost::Free}));
    EXPECT_TRUE(wallet->ConsumeCredit({}));
    EXPECT_TRUE(wallet->ConsumeCredit(CostType::Free, 1e9));
    // The overloads differ for a kind the store has no balance for: the single-kind call refuses
    // it, while the list call skips such entries and succeeds without touching the coins.
    EXPECT_FALSE(wallet->ConsumeCredit(CostType::Point2, 1));
    EXPECT_TRUE(wallet->ConsumeCredit({Cost(CostType::Point2, 1000), Cost(CostType::RealCash, 5)}));
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 7);
    EXPECT_EQ(wallet->GetCredit(CostType::Point2), 0);
    // A kind without a balance reads as 0 but is not reported as short, so it cannot bring up the
    // currency dialog.
    EXPECT_EQ(wallet->GetLackCostType({Cost(CostType::Point2, 1000)}), CostType::Free);
}

TEST_F(WalletTest, RewardsAndRefunds) {
    Set(0, 0, 0);
    // The list form rounds each reward half to even, 2.5 to 2 and 3.5 to 4, and passes over the
    // Package entry.
    wallet->AddCredit(
        {Cost(CostType::Point, 2.5), Cost(CostType::CashPoint, 3.5), Cost(CostType::Package, 9)});
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 2);
    EXPECT_EQ(wallet->GetCredit(CostType::CashPoint), 4);
    // The single-kind form adds the amount as it is, so the fraction stays in the balance.
    wallet->AddCredit(CostType::Mileage, 2.5);
    EXPECT_EQ(wallet->GetCredit(CostType::Mileage), 2.5);
    // 4.5 rounds to 4, and 2 - 4 gives -2: subtracting does not check the balance or stop at zero,
    // unlike a payment.
    wallet->SubCredit({Cost(CostType::Point, 4.5)});
    EXPECT_EQ(wallet->GetCredit(CostType::Point), -2);

    Set(5);
    // Takes what is there and returns how much that was: 7.5 is more than the 5 available, so 5
    // are taken. Below, 2.5 rounds to 2 and is taken in full, and a kind without a balance yields
    // 0.
    EXPECT_EQ(wallet->ConsumeCreditInLimits(CostType::Point, 7.5), 5);
    EXPECT_EQ(wallet->GetCredit(CostType::Point), 0);
    Set(5);
    EXPECT_EQ(wallet->ConsumeCreditInLimits(CostType::Point, 2.5), 2);
    EXPECT_EQ(wallet->ConsumeCreditInLimits(CostType::Point3, 2), 0);
}

TEST_F(WalletTest, DisplaysHearEveryBalanceChange) {
    Set(10);
    std::vector<double> heard;
    auto listener = QXPackage::ObservableDouble::Listener(this, [&](double v) { heard.push_back(v); });
    // Subscribing reports the current value at once, which is why the list starts with 10 before
    // any payment is made.
    store->coin += listener;
    wallet->ConsumeCredit({Cost(CostType::Point, 3)});
    // 30 is more than the 7 left; the refused payment must not notify anyone.
    wallet->ConsumeCredit({Cost(CostType::Point, 30)});
    EXPECT_EQ(heard, (std::vector<double>{10, 7}));
}

// Without a store, payments are refused and balances read as 0, yet the short kind is Free, so no
// dialog would be asked for. The harness is created here because this test has no fixture, and its
// log is needed for the checks.
TEST(WalletWithoutStore, LogsAndChangesNothing) {
    engine::testing::Harness h;
    Wallet wallet;
    std::vector<Cost> price{Cost(CostType::Point, 1)};
    EXPECT_FALSE(wallet.ConsumeCredit(price));
    EXPECT_FALSE(wallet.ConsumeCredit(CostType::Point, 1));
    EXPECT_FALSE(wallet.IsExistCredit(price));
    EXPECT_EQ(wallet.ConsumeCreditInLimits(CostType::Point, 1), 0);
    wallet.AddCredit(price);
    wallet.SubCredit(price);
    EXPECT_EQ(wallet.GetCredit(CostType::Point), 0);
    EXPECT_EQ(wallet.GetLackCostType(price), CostType::Free);
    EXPECT_TRUE(h.log.Contains("no wallet!"));
    EXPECT_TRUE(h.log.HasErrors());

    auto store = std::make_shared<Balances>();
    store->coin.SetValue(3);
    // The same wallet works once it is given a store: 3 - 1 leaves 2.
    wallet.Init(store);
    EXPECT_TRUE(wallet.ConsumeCredit(price));
    EXPECT_EQ(store->coin.Value(), 2);
}

}  // namespace
