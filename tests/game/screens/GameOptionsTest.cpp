// The options from the battle map: the side menu's Options button opens them
// over the player's turn, their Language button leads to the language list,
// a language chosen there switches the texts at once, and the two close
// buttons lead back to the options and to the map. At 1280x720 and 800x600.
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "game/data/PrefStandard.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuLocalize.h"
#include "game/screens/battle/MenuOption.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

class GameOptions : public battlescreen::BattleScreen,
                    public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        auto [w, hgt] = GetParam();
        StartAt(w, hgt);
        // The player reads the shipped texts, in English to begin with.
        Localization::ResetState();
        Localization::setLanguage("english");
        if (auto prefs = PrefStandard::Instance()) prefs->language = "english";
    }
    void TearDown() override {
        Localization::setLanguage("english");
        if (auto prefs = PrefStandard::Instance()) prefs->language = "english";
        BattleScreen::TearDown();
    }
    static std::string Active() { return wholegame::WholeGame::Active(); }
    void ExpectOnScreen(engine::SceneObject* o) {
        auto [w, hgt] = GetParam();
        ASSERT_NE(o, nullptr);
        engine::Rect r = o->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_GE(r.x, 0.0f) << o->name();
        EXPECT_GE(r.y, 0.0f) << o->name();
        EXPECT_LE(r.x + r.width, float(w)) << o->name();
        EXPECT_LE(r.y + r.height, float(hgt)) << o->name();
    }
};

TEST_P(GameOptions, OptionsAndLanguageOpenFromTheMapAndLeadBack) {
    auto* side = MenuInGameSide::Instance();
    ASSERT_NE(side, nullptr);
    ExpectOnScreen(Part(side, "Column/BtnOption"));
    Tap(Part(side, "Column/BtnOption"));
    h.StepSeconds(0.5f);
    ASSERT_EQ(Active(), "GameOption");
    auto* options = menus->FindMenuFromActived<MenuOption>("MenuOption");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->_tLanguage->text, Localization::Get("english"));

    Tap(Part(options, "Window/Language/Button"));
    h.StepSeconds(0.5f);
    ASSERT_EQ(Active(), "GameLanguage");
    auto* languages = menus->FindMenuFromActived<MenuLocalize>("MenuLocalize");
    ASSERT_NE(languages, nullptr);
    ExpectOnScreen(Part(languages, "Window/german"));
    Tap(Part(languages, "Window/german"));
    EXPECT_EQ(Localization::mLanguage, "german");
    EXPECT_TRUE(languages->GetLanEntity("german").oActive->activeSelf());
    EXPECT_FALSE(languages->GetLanEntity("english").oActive->activeSelf());
    Tap(Part(languages, "Window/BtnClose"));
    h.StepSeconds(0.5f);
    ASSERT_EQ(Active(), "GameOption") << "the language list leads back to the options";
    EXPECT_EQ(options->_tLanguage->text, Localization::Get("german"));

    ExpectOnScreen(Part(options, "Window/BtnClose"));
    Tap(Part(options, "Window/BtnClose"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn") << "and the options to the map";
    EXPECT_EQ(menus->FindMenuFromActived<MenuOption>("MenuOption"), nullptr);
    // The map is played on: the turn still ends from the side menu.
    Tap(Part(MenuInGameSide::Instance(), "Column/BtnEndTurn"));
    h.StepSeconds(0.3f);
    EXPECT_NE(Active(), "PlayerTurn");
}

INSTANTIATE_TEST_SUITE_P(Screens, GameOptions,
                         ::testing::Values(std::pair<int, int>{1280, 720}, std::pair<int, int>{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
