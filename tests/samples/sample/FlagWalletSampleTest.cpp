// The flag and wallet sample over its own store, with its not-enough-currency dialog.
#include "samples/sample/SampleMenuFlagWallet.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/ui/IMenuService.h"
#include "samples/sample/SampleMenuBuyCredit.h"

namespace {

using QXPackage::CostType;
using QXPackage::Sample::SampleMenuBuyCredit;
using QXPackage::Sample::SampleMenuFlagWallet;

// Records which dialog the wallet asked for.
class DialogRecorder : public QXPackage::IMenuService {
public:
    std::vector<engine::SceneObject*> MenuPanelObjects() override { return {}; }
    // Only the currency asked for is kept. Both callbacks are dropped, so no answer ever comes
    // back to the wallet and a short take stays refused.
    void OpenCreditShopModal(CostType lack, std::function<void()>, std::function<void()>) override {
        asked.push_back(lack);
    }
    std::vector<CostType> asked;
};

class FlagWalletSampleTest : public ::testing::Test {
protected:
    FlagWalletSampleTest() {
        // The service holds a plain pointer to a member of this fixture. The destructor clears it
        // first, since its body runs before the members are destroyed.
        QXPackage::IMenuService::SetCurrent(&dialogs);
        auto* o = engine::SceneObject::Create("FlagWallet");
        auto label = [&](const char* name) {
            return engine::SceneObject::Create(name, o->transform())->AddComponent<engine::Text>();
        };
        auto* flags = label("Flags");
        auto* cash = label("Cash");
        auto* point = label("Point");
        sample = o->AddComponent<SampleMenuFlagWallet>();
        sample->flagList = flags;
        sample->cashText = cash;
        sample->pointText = point;
        // The component was added to an active object, before its labels were assigned. Switching
        // it off and on runs its enabling once more with the labels in place, so "Flag Count 0"
        // shows without a frame being stepped.
        sample->setEnabled(false);
        sample->setEnabled(true);
    }
    ~FlagWalletSampleTest() override { QXPackage::IMenuService::SetCurrent(nullptr); }

    engine::testing::Harness h;
    DialogRecorder dialogs;
    SampleMenuFlagWallet* sample = nullptr;
};

TEST_F(FlagWalletSampleTest, TheFirstFlagIsSetToZeroAndSoRemovedTheSecondSticks) {
    EXPECT_EQ(sample->flagList->text, "Flag Count 0");
    sample->OnButtonAddFlag();
    // The values written run 0, 1, 2 over the three presses. The 0 leaves no entry behind, so the
    // second press uses the name f-0 again with 1, and the third adds f-1 with 2.
    EXPECT_TRUE(sample->flags.empty());
    EXPECT_EQ(sample->flagList->text, "Flag Count 0");
    sample->OnButtonAddFlag();
    ASSERT_EQ(sample->flags.size(), 1u);
    EXPECT_EQ(sample->flagList->text, "Flag Count 1\n f-0 : 1");
    sample->OnButtonAddFlag();
    EXPECT_EQ(sample->flagList->text, "Flag Count 2\n f-0 : 1\n f-1 : 2");
    // Removal takes the earlier entry f-0; f-1 keeps its name and its value 2.
    sample->OnButtonSubFlag();
    EXPECT_EQ(sample->flagList->text, "Flag Count 1\n f-1 : 2");
}

TEST_F(FlagWalletSampleTest, BalancesShowInTheirLabelsAndAShortTakeOpensTheDialog) {
    sample->OnButtonAddPoint();
    EXPECT_EQ(sample->pointText->text, "POINT : 100");
    // Set on the balance directly, past the buttons: the label follows the value itself, whoever
    // changes it.
    sample->cash.SetValue(50);
    EXPECT_EQ(sample->cashText->text, "CASH : 50");
    // The take is all or nothing. Since 50 does not cover it, the balance stays whole and one
    // request for CashPoint is recorded.
    sample->OnButtonSubCash();
    EXPECT_EQ(sample->cash.Value(), 50);  // nothing taken
    EXPECT_EQ(dialogs.asked, (std::vector<CostType>{CostType::CashPoint}));
    // The 100 points added above cover this take exactly, so the balance reaches 0 and the list of
    // requests does not grow.
    sample->OnButtonSubPoint();
    EXPECT_EQ(sample->point.Value(), 0);
    EXPECT_EQ(dialogs.asked.size(), 1u);  // coins covered it
}

TEST_F(FlagWalletSampleTest, TheDialogsShopMovesPayIntoTheSamplesWallet) {
    // Nothing here connects the dialog to the sample; the balances below show that it reaches the
    // sample's wallet by itself.
    auto* dialog = engine::SceneObject::Create("sampleBuyCredit")->AddComponent<SampleMenuBuyCredit>();
    h.Step();
    sample->cash.SetValue(50);
    dialog->MoveToCashPointShop();
    // The move adds 1000 to the 50 already there instead of replacing it.
    EXPECT_EQ(sample->cash.Value(), 1050);
    dialog->MoveToPointShop();
    EXPECT_EQ(sample->point.Value(), 1000);
    dialog->MoveToMileagePointShop();
    EXPECT_EQ(sample->point2.Value(), 0);
    dialog->MoveToPointShop7();
    EXPECT_TRUE(h.log.Contains("MoveToPointShop7: not implemented"));
    // The cash label still shows 1050, so none of the later moves paid into cash.
    EXPECT_EQ(sample->cashText->text, "CASH : 1050");
}

}  // namespace
