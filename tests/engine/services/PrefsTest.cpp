// The preference store keeps typed values across a restart and survives a
// damaged file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/Prefs.h"
#include "engine/testing/Harness.h"

// The values are set twice because the first Reload comes before any Save and drops them. Only the
// second set, followed by Save, is there to be read back.
TEST(Prefs, ValuesPersistAcrossReloadOnlyAfterSave) {
    engine::testing::Harness h;
    engine::Prefs::SetInt("teamColor", 3);
    engine::Prefs::SetFloat("volumeBGM", 0.25f);
    engine::Prefs::SetString("language", "korean");
    engine::Prefs::Reload();
    EXPECT_FALSE(engine::Prefs::HasKey("teamColor"));

    engine::Prefs::SetInt("teamColor", 3);
    engine::Prefs::SetFloat("volumeBGM", 0.25f);
    engine::Prefs::SetString("language", "korean");
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("teamColor", 0), 3);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volumeBGM", 1), 0.25f);
    EXPECT_EQ(engine::Prefs::GetString("language"), "korean");
    // A key read as another kind gives the fallback.
    EXPECT_EQ(engine::Prefs::GetInt("volumeBGM", -1), -1);
    // The delete shows at once, without Save or Reload. The fallback 7 differs from the stored 3,
    // so a leftover value could not pass.
    engine::Prefs::DeleteKey("teamColor");
    EXPECT_EQ(engine::Prefs::GetInt("teamColor", 7), 7);
}

TEST(Prefs, DamagedFileStartsEmptyWithAWarning) {
    engine::testing::Harness h;
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Reload reads it.
    std::ofstream(engine::Prefs::FilePath()) << "{not json";
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("review", 0), 0);
    EXPECT_TRUE(h.log.Contains("damaged preference file"));
    // The store must stay usable after the damage: Save replaces the broken text, and the reload
    // gives 1, not the fallback 0.
    engine::Prefs::SetInt("review", 1);
    EXPECT_TRUE(engine::Prefs::Save());
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetInt("review", 0), 1);
}
