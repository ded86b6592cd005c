// The player's options in the preference store: defaults on a first start,
// saving and resetting, and the frame rate and screen sleep set at every load.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/services/Prefs.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// Drives the options record through load, save and reset against the preference store, and checks
// how the combat asset overrides the battle option. A test fills the authored defaults, calls Init
// to turn stored values or defaults into live ones, then reads the live fields, the store or the
// global application settings. Init also publishes the record as the shared instance. The second
// fixture covers the tuning tables, where display entries are looked up by type.
class StoredOptions : public GameFixture {
protected:
    // Fills only the Def fields and leaves Init to the caller, so a test can still change a
    // default or the store before the load.
    std::shared_ptr<PrefStandard> Options() {
        auto options = std::make_shared<PrefStandard>();
        options->volumeMasterDef = 0.9f;
        options->volumeBGMDef = 0.6f;
        options->volumeEffectDef = 0.4f;
        options->languageDef = "korean";
        options->teamColorIdDef = 5;
        options->detailedBattleSceneDef = 0;
        return options;
    }
};

TEST_F(StoredOptions, FirstStartTakesTheAuthoredDefaultsAndTheDeviceLanguage) {
    // The device language, frame rate and sleep timeout start at values other than the expected
    // ones, so the checks for 60 and -1 show that Init wrote them.
    engine::Application::setSystemLanguage("German");
    engine::Application::setTargetFrameRate(30);
    engine::Application::setSleepTimeout(-2);
    auto options = Options();
    options->Init();
    EXPECT_FLOAT_EQ(options->volumeMaster, 0.9f);
    EXPECT_FLOAT_EQ(options->volumeBGM, 0.6f);
    EXPECT_FLOAT_EQ(options->volumeEffect, 0.4f);
    EXPECT_EQ(options->teamColorId, 5);
    EXPECT_EQ(options->detailedBattleScene, 0);
    EXPECT_EQ(options->language, "german");  // not languageDef
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::sleepTimeout(), -1);
    EXPECT_EQ(PrefStandard::Instance(), options);
}

TEST_F(StoredOptions, SavedValuesAreReadBack) {
    auto options = Options();
    options->Init();
    // Zero is a valid volume: it must come back as 0 and not be taken for a missing value, which
    // would give the default 0.6.
    options->volumeBGM = 0;
    options->teamColorId = 9;
    options->language = "japanese";
    options->detailedBattleScene = 1;
    options->SavePref();
    // The fallback of -1 tells a stored 0 from an absent key. The colour is stored under
    // "teamColor", not under its field name.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volumeBGM", -1), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("teamColor", -1), 9);
    EXPECT_EQ(engine::Prefs::GetString("language"), "japanese");
    engine::Prefs::Reload();  // as at the next start
    auto again = Options();
    again->Init();
    EXPECT_FLOAT_EQ(again->volumeBGM, 0.0f);
    EXPECT_EQ(again->teamColorId, 9);
    EXPECT_EQ(again->language, "japanese");
    EXPECT_EQ(again->detailedBattleScene, 1);  // the combat asset is not loaded yet
}

TEST_F(StoredOptions, BattleOptionIsSwitchedOffOnceTheCombatAssetRuns) {
    engine::Prefs::SetInt("detailedBattleScene", 1);
    auto options = Options();
    options->Init();
    EXPECT_EQ(options->detailedBattleScene, 1);
    // Init gets no reference to the options, yet it clears the live value of the record loaded
    // before it. The store is checked only after SavePref.
    auto simul = std::make_shared<GameSimulData>();
    simul->Init();
    EXPECT_EQ(options->detailedBattleScene, 0);
    EXPECT_FALSE(GameSimulData::isSimulation());
    options->SavePref();
    EXPECT_EQ(engine::Prefs::GetInt("detailedBattleScene", -1), 0);
    // A later load with the combat asset present switches it off too; the authored default decides the scene.
    engine::Prefs::SetInt("detailedBattleScene", 1);
    auto reload = Options();
    // The live option ends at 0 in both halves; only the authored default differs, 0 giving
    // isSimulation false and 1 giving true.
    reload->detailedBattleSceneDef = 1;
    reload->Init();
    EXPECT_EQ(reload->detailedBattleScene, 0);
    EXPECT_TRUE(GameSimulData::isSimulation());
}

TEST_F(StoredOptions, ResetStoresTheDefaultsWithoutSwitchingTheLanguage) {
    auto options = Options();
    options->Init();
    options->volumeEffect = 0.1f;
    options->language = "spanish";
    options->ResetPref();
    EXPECT_FLOAT_EQ(options->volumeEffect, 0.4f);
    EXPECT_EQ(options->language, "korean");
    EXPECT_EQ(engine::Prefs::GetString("language"), "korean");
    // Reset changes the live and the stored language, but the text language in use stays as it
    // was.
    EXPECT_NE(QXPackage::Localization::language(), "korean");
}

TEST_F(StoredOptions, StoredColourOutsideThePaletteFallsBackToZero) {
    engine::Prefs::SetInt("teamColor", 40);
    auto options = Options();
    options->Init();
    // The fallback is 0 and not the authored default, which Options sets to 5.
    EXPECT_EQ(options->teamColorId, 0);
    EXPECT_TRUE(h.log.Contains("outside the palette"));
}

class TuningTables : public GameFixture {};

TEST_F(TuningTables, DefaultsOfTheConstructor) {
    // A record built here, not the fixture's tuning, shows the constructor's own values.
    PrefGame fresh;
    EXPECT_EQ(fresh._rewardAdsGemCountInDay, 3);
    EXPECT_FLOAT_EQ(fresh._matShipOriginalColorWeight, 0.85f);
    EXPECT_FLOAT_EQ(fresh._matWardenOriginalColorWeight, 0.85f);
    EXPECT_EQ(fresh._shipMaxPromotionLevel, 4);
}

TEST_F(TuningTables, DisplayEntriesByType) {
    auto first = std::make_shared<PrefShip>();
    first->_type = ShipType::Patrol;
    first->_spriteName = "patrolA";
    auto second = std::make_shared<PrefShip>();
    second->_type = ShipType::Patrol;
    second->_spriteName = "patrolB";
    // Two entries share a type, so the lookup has to return the first in list order; a type
    // without an entry gives null.
    tuning->_prefShips = {first, second};
    EXPECT_EQ(tuning->GetPrefShip(ShipType::Patrol), first);
    EXPECT_EQ(tuning->GetPrefShip(ShipType::Warden), nullptr);

    PrefGame::PrefWeaponType beam;
    beam._type = WeaponType::Beam;
    beam._spriteName = "beam";
    PrefGame::PrefWeaponType beam2 = beam;
    beam2._spriteName = "beam2";
    tuning->_prefWeaponType = {beam, beam2};
    EXPECT_EQ(tuning->GetPrefWeaponType(WeaponType::Beam)._spriteName, "beam");
    // Weapon entries are returned by value, so a miss cannot be null: it is an entry of type None
    // with no sprite name and no icon.
    auto none = tuning->GetPrefWeaponType(WeaponType::Missile);
    EXPECT_EQ(none._type, WeaponType::None);
    EXPECT_TRUE(none._spriteName.empty());
    EXPECT_EQ(none._icon, nullptr);
}
