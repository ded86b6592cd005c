// Costs: merging, the plain and rich-text texts, the screen records that show a
// cost, and reward packs.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/CostText.h"
#include "framework/CostTextMesh.h"
#include "framework/Localization.h"
#include "framework/PrefQXPackage.h"
#include "framework/RewardPack.h"

namespace {

using QXPackage::Cost;
using QXPackage::CostType;

// SetInstance is reached through a derived type, so that a test's settings can be dropped by
// putting null in their place.
struct CostSettingsReset : QXPackage::PrefQXPackage {
    static void Reset() { SetInstance(nullptr); }
};

// Each test starts with its own settings, a one-sprite atlas and a small English text table. The
// expected strings in the tests are built from these names, so changing a value here changes what
// they must expect.
class CostTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = std::make_shared<QXPackage::PrefQXPackage>();
        s->debugEnable = true;
        s->textMeshSpriteName = "icons";
        s->pointTextMeshName = "coin";
        s->pointCashTextMeshName = "gem";
        s->point3TextMeshName = "p3";
        s->rewardAdTextMeshName = "ad";
        s->freeName = "freeKey";
        s->notAvailableName = "naKey";
        s->rewardAdName = "adKey";
        s->pointSprName = "coinIcon";
        // The atlas holds the coin icon alone. The icon test relies on this to see what happens to
        // a kind that has no sprite, and on the 48 by 32 rect for the expected size.
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->setName("coinIcon");
        sprite->rect = {0, 0, 48, 32};
        atlas->sprites.push_back(sprite);
        s->atlas = atlas;
        s->Init();
        QXPackage::Localization::ResetState();
        // The assertions stop the set-up if the table does not load or the language cannot be
        // selected, since each localized name expected later depends on both.
        ASSERT_TRUE(
            QXPackage::Localization::LoadCSV("KEY,english\ncostPoint,Coins\ncostCashPoint,Gems\ncostPoint3,"
                                             "Stars\nfreeKey,Free!\nnaKey,Sold out\n"
                                             "adKey,Watch an ad\n"));
        ASSERT_TRUE(QXPackage::Localization::SelectLanguage("english"));
        QXPackage::Localization::localizationHasBeenSet = true;
    }
    void TearDown() override {
        // The settings instance and the localization state are static and outlive the fixture, so
        // both are reset to keep one test from leaking into the next.
        CostSettingsReset::Reset();
        QXPackage::Localization::ResetState();
    }
    engine::testing::Harness h;
};

TEST_F(CostTest, MergeAddsTheSecondArrayToTheFirstEntryOfEachKind) {
    // The 2 points go to the first Point entry, 5 + 2 = 7, while the second Point entry stays at 1
    // and is not folded in. CashPoint has no partner in the first array, so it is appended.
    auto merged = Cost::MergeArray({Cost(CostType::Point, 5), Cost(CostType::Point, 1)},
                                   {Cost(CostType::Point, 2), Cost(CostType::CashPoint, 3)});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0]._type, CostType::Point);
    EXPECT_EQ(merged[0]._cost, 7);
    EXPECT_EQ(merged[1]._cost, 1);
    EXPECT_EQ(merged[2]._type, CostType::CashPoint);
    EXPECT_EQ(merged[2]._cost, 3);
}

TEST_F(CostTest, Arithmetic) {
    Cost c(CostType::CashPoint, 10);
    // Float and double factors are both covered. An amount can be fractional, 10 x 0.25 = 2.5, and
    // the result keeps the kind of its left operand.
    EXPECT_EQ((c * 1.5f)._cost, 15);
    EXPECT_EQ((c * 0.25)._cost, 2.5);
    EXPECT_EQ((c + 2.0)._cost, 12);
    EXPECT_EQ((c * 2.0)._type, CostType::CashPoint);
}

TEST_F(CostTest, Texts) {
    // Formatting shortens 1,234,567 to thousands with an A suffix, rounded to 1,235A, and a plain
    // 2.5 is shown as 3. Plain text puts the localized name before the number, while rich text
    // puts a sprite tag there. RealCash has text only in the rich form, and Package has none in
    // either.
    struct Case {
        Cost cost;
        bool formatted, textMesh;
        const char* text;
    } cases[] = {
        {Cost(CostType::Point, 1234567), false, false, "Coins 1,234,567"},
        {Cost(CostType::Point, 1234567), true, false, "Coins 1,235A"},
        {Cost(CostType::Point, 2.5), false, false, "Coins 3"},
        {Cost(CostType::CashPoint, 30), false, true, "<sprite=\"icons\" name=gem>30"},
        {Cost(CostType::Point3, 7), false, true, "<sprite=\"icons\" name=p3>7"},
        {Cost(CostType::Point3, 7), false, false, "Stars 7"},
        {Cost::Free, false, false, "Free!"},
        {Cost::Free, false, true, "Free!"},
        {Cost::NotAvailable, false, true, "Sold out"},
        {Cost::RewardAd, false, false, "Watch an ad"},
        {Cost::RewardAd, false, true, "<sprite=\"icons\" name=ad> Watch an ad"},
        {Cost(CostType::Package, 5), false, false, ""},
        {Cost(CostType::Package, 5), false, true, ""},
        {Cost(CostType::RealCash, 5), false, false, ""},
        {Cost(CostType::RealCash, 4.99), false, true, "$4.99"},
        {Cost::None, false, false, ""},
        {Cost(static_cast<CostType>(7), 5), false, true, ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.cost.ToString(c.formatted, c.textMesh), c.text) << int(c.cost._type) << " " << c.textMesh;
    // The separator stands only between entries, so an empty list gives an empty string.
    EXPECT_EQ(
        Cost::ToStringList(" + ", false, false, {Cost(CostType::Point, 5), Cost(CostType::CashPoint, 2)}),
        "Coins 5 + Gems 2");
    EXPECT_EQ(Cost::ToStringList(" + ", false, false, {}), "");
    EXPECT_EQ(Cost::GetCostName(CostType::CashPoint), "Gems");
    EXPECT_EQ(Cost::GetCostName(CostType::RealCash), "");
    EXPECT_EQ(Cost::GetSpriteCode(CostType::Point), "coin");
    EXPECT_EQ(Cost::GetSpriteCode(CostType::Package), "");
}

TEST_F(CostTest, TheIconAndNumberRecord) {
    auto* iconObject = engine::SceneObject::Create("icon");
    auto* image = iconObject->AddComponent<engine::Image>();
    // The record is handed only the image, yet the rect on the same object must take the sprite's
    // size.
    auto* rect = iconObject->AddComponent<engine::RectTransform>();
    auto* label = engine::SceneObject::Create("label")->AddComponent<engine::Text>();
    QXPackage::CostText record;
    record.typeImage = image;
    record.costText = label;

    // With a separate icon, the label carries just the number, without the currency name that the
    // plain text has.
    record.SetCost(Cost(CostType::Point, 1500));
    EXPECT_TRUE(iconObject->activeSelf());
    EXPECT_EQ(rect->sizeDelta, glm::vec2(48, 32));
    EXPECT_EQ(label->text, "1,500");
    record.formatted = true;
    record.SetCost(Cost(CostType::Point, 2000000));
    EXPECT_EQ(label->text, "2,000A");

    record.SetCost(Cost(CostType::CashPoint, 5));  // no sprite for gems in these settings
    // A missing sprite hides the whole icon object, but the amount is still written.
    EXPECT_FALSE(iconObject->activeSelf());
    EXPECT_EQ(label->text, "5");
    record.SetCost(Cost::Free);
    EXPECT_EQ(label->text, "Free!");
    // Package leaves the label untouched, so the text from the Free call before it remains. None,
    // in contrast, clears it.
    record.SetCost(Cost(CostType::Package, 1));
    EXPECT_EQ(label->text, "Free!");
    record.SetCost(Cost::None);
    EXPECT_EQ(label->text, "");
}

TEST_F(CostTest, TheRichTextRecord) {
    auto* label = engine::SceneObject::Create("label")->AddComponent<engine::Text>();
    QXPackage::CostTextMesh record;
    record.SetCost(Cost(CostType::Point, 1));  // no label: nothing happens
    record.costText = label;
    record.SetCost(Cost(CostType::Point, 1234));
    EXPECT_EQ(label->text, "<sprite=\"icons\" name=coin>1,234");
    // This record skips Point3 although the settings name a sprite for it and Cost can write its
    // rich text, so the previous 1,234 stays on the label.
    record.SetCost(Cost(CostType::Point3, 7));
    EXPECT_EQ(label->text, "<sprite=\"icons\" name=coin>1,234");
    record.SetCost(Cost::RewardAd);
    EXPECT_EQ(label->text, "<sprite=\"icons\" name=ad> Watch an ad");
    record.SetCost(Cost::NotAvailable);
    EXPECT_EQ(label->text, "Sold out");
    record.SetCost(Cost::None);
    EXPECT_EQ(label->text, "");
}

// A kind that is absent gives 0, also in an empty pack. Entries of the same kind are not summed:
// 100 and 50 points give 100.
TEST_F(CostTest, RewardPackGivesTheFirstEntryOfAKind) {
    QXPackage::RewardPack pack;
    EXPECT_EQ(pack.GetRewardCredit(CostType::Point), 0);
    pack.goodCost = {Cost(CostType::CashPoint, 3), Cost(CostType::Point, 100), Cost(CostType::Point, 50)};
    EXPECT_EQ(pack.GetRewardCredit(CostType::Point), 100);
    EXPECT_EQ(pack.GetRewardCredit(CostType::Mileage), 0);
}

}  // namespace
