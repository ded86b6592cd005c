// The options, language and team-colour screens: music toggles between off and
// full volume, the detailed-battle switch stays off, the back key with the
// colour picker open closes only the picker and refreshes the swatch, a stored
// colour outside the palette shows colour 0, and choosing a language marks only
// that entry, switches the texts at once and refuses a language the text
// table has no column for.
#include <gtest/gtest.h>

#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Audio.h"
#include "framework/Localization.h"
#include "game/data/PrefStandard.h"
#include "game/screens/battle/MenuLocalize.h"
#include "game/screens/battle/MenuOption.h"
#include "game/screens/battle/UITeamColorSelect.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

namespace {

// Deriving from PrefStandard gives access to the inherited SetInstance, so a test can install its
// own options object as the shared one.
struct OptionsSlot : PrefStandard {
    static void Use(std::shared_ptr<PrefStandard> p) { SetInstance(std::move(p)); }
};

}  // namespace

// Wires a MenuOption by hand to plain scene objects, with a fresh options object behind it. Tests
// change that object directly and then read what the menu shows.
class OptionScreens : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        options = std::make_shared<PrefStandard>();
        // Has to come before the menu is activated, so that the menu works with this object and
        // not with options left from an earlier test.
        OptionsSlot::Use(options);
        auto* root = engine::SceneObject::Create("MenuOption");
        // The root stays inactive until every part is assigned, so that whatever the menu runs on
        // activation finds its references set.
        root->SetActive(false);
        menu = root->AddComponent<MenuOption>();
        menu->_oBgm = engine::SceneObject::Create("bgm", root->transform());
        menu->_oEff = engine::SceneObject::Create("eff", root->transform());
        menu->_oDetailedBattle = engine::SceneObject::Create("detail", root->transform());
        menu->_iTeamColor =
            engine::SceneObject::Create("swatch", root->transform())->AddComponent<engine::Image>();
        auto* picker = engine::SceneObject::Create("picker", root->transform());
        menu->_uiColorSelect = picker->AddComponent<UITeamColorSelect>();
        root->SetActive(true);
    }
    // Counts all exits logged so far, so a test compares the number before and after a step.
    int Exits() { return Events("EXIT"); }

    std::shared_ptr<PrefStandard> options;
    MenuOption* menu = nullptr;
};

TEST_F(OptionScreens, MusicAndEffectsToggleBetweenOffAndFullVolume) {
    options->volumeBGM = 0.4f;
    options->volumeEffect = 0.0f;
    // The volumes were changed behind the menu's back, so it has to be told to refresh. Any volume
    // above 0 counts as on, which is why 0.4 lights the music mark.
    menu->UpdateUI();
    EXPECT_TRUE(menu->_oBgm->activeSelf());
    EXPECT_FALSE(menu->_oEff->activeSelf());
    menu->OnButtonToggleBgm();
    EXPECT_EQ(options->volumeBGM, 0.0f);
    EXPECT_FALSE(menu->_oBgm->activeSelf());
    menu->OnButtonToggleBgm();
    EXPECT_EQ(options->volumeBGM, 1.0f) << "full volume, not the earlier 0.4";
    EXPECT_EQ(QXPackage::Audio::VolumeBgm(), 1.0f);
    menu->OnButtonToggleEffect();
    EXPECT_EQ(options->volumeEffect, 1.0f);
    EXPECT_TRUE(menu->_oEff->activeSelf());

    options->detailedBattleScene = 1;
    menu->OnButtonToggleDetailedBattleScene();
    EXPECT_EQ(options->detailedBattleScene, 0);
    EXPECT_FALSE(menu->_oDetailedBattle->activeSelf()) << "the detailed battle switch stays off";

    menu->sceneObject()->SetActive(false);
    // The default of -1 tells a value that was never stored from a real volume.
    EXPECT_EQ(engine::Prefs::GetFloat("volumeBGM", -1), 1.0f) << "stored when the menu is hidden";
}

TEST_F(OptionScreens, BackWithThePickerOpenClosesOnlyThePicker) {
    menu->OnButtonColorSelect();
    ASSERT_TRUE(menu->_uiColorSelect->sceneObject()->activeSelf());
    menu->_uiColorSelect->OnButtonSelect(3);
    EXPECT_EQ(options->teamColorId, 3);
    // Read after the colour is chosen, so that only the back events that follow can change the
    // count.
    int exits = Exits();
    menu->OnBackEvent();
    EXPECT_FALSE(menu->_uiColorSelect->sceneObject()->activeSelf());
    EXPECT_EQ(Exits(), exits) << "the options stay open";
    EXPECT_EQ(menu->_iTeamColor->color, tuning->_teamColors[3]) << "the swatch shows the new colour";
    menu->OnBackEvent();
    EXPECT_EQ(Exits(), exits + 1);
}

TEST_F(OptionScreens, AColourOutsideThePaletteShowsColourZero) {
    for (int stored : {16, 99, -1}) {
        options->teamColorId = stored;
        menu->UpdateUI();
        // The fallback applies when the colour is read and leaves the stored id alone. That is why
        // teamColorId is still -1, from the last round of this loop, after the refused selection
        // below.
        EXPECT_EQ(UITeamColorSelect::ChosenColor(), 0) << stored;
        EXPECT_EQ(menu->_iTeamColor->color, tuning->_teamColors[0]) << stored;
    }
    menu->_uiColorSelect->OnButtonSelect(16);
    EXPECT_EQ(options->teamColorId, -1) << "a slot beyond the palette is not taken";
    engine::Prefs::SetInt("teamColor", 42);
    // Loading, by contrast, corrects the value itself: 42 becomes 0 in teamColorId.
    options->LoadPref();
    EXPECT_EQ(options->teamColorId, 0) << "a stored colour outside the palette falls back to 0";
}

TEST_F(OptionScreens, ChoosingALanguageMarksItAndSwitchesTheTexts) {
    ASSERT_TRUE(QXPackage::Localization::LoadCSV("KEY,english,korean\nhello,Hello,Annyeong\n"));
    QXPackage::Localization::setLanguage("english");
    options->language = "english";
    auto* root = engine::SceneObject::Create("MenuLocalize");
    root->SetActive(false);
    auto* menu = root->AddComponent<MenuLocalize>();
    // "klingon" gets an entry in the menu but has no column in the table loaded above, so only the
    // text table can be the reason for refusing it.
    for (const char* code : {"english", "korean", "klingon"}) {
        MenuLocalize::LanEntity e;
        e.lanCode = code;
        e.oActive = engine::SceneObject::Create(std::string(code) + "Mark", root->transform());
        menu->lanEntity.push_back(e);
    }
    root->SetActive(true);
    // Joins the codes of all active marks, so a mark left on by mistake shows up: "english korean
    // " would fail where "korean " is expected.
    auto marked = [menu] {
        std::string out;
        for (auto& e : menu->lanEntity)
            if (e.oActive->activeSelf()) out += e.lanCode + " ";
        return out;
    };
    EXPECT_EQ(marked(), "english ");
    menu->OnButtonSelect("korean");
    EXPECT_EQ(marked(), "korean ");
    EXPECT_EQ(QXPackage::Localization::Get("hello"), "Annyeong") << "the texts change at once";
    EXPECT_EQ(engine::Prefs::GetString("language", ""), "korean") << "stored at once";

    menu->OnButtonSelect("klingon");
    EXPECT_EQ(marked(), "korean ") << "a language without a column is refused";
    // A refusal must leave the mark, the option and the texts in agreement, all still on the last
    // accepted language.
    EXPECT_EQ(options->language, "korean");
    EXPECT_EQ(QXPackage::Localization::Get("hello"), "Annyeong");
    EXPECT_TRUE(h.log.Contains("MenuLocalize: no texts for 'klingon'; 'korean' stays"));
    EXPECT_EQ(menu->GetLanEntity("nothing").lanCode, "");
}
