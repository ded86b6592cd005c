// The names the game hands the engine: players' saves and preferences stay
// where earlier versions put them, and every save names the same library.
#include <gtest/gtest.h>

#include "engine/core/AppIdentity.h"
#include "engine/services/NrbfFormat.h"
#include "game/data/GameIdentity.h"

TEST(GameIdentity, IsHandedToTheEngineBeforeMain) {
    const engine::AppIdentity& current = engine::AppIdentity::Current();
    EXPECT_EQ(current.folderName, "vorlane");
    EXPECT_EQ(current.envPrefix, "VORLANE");
    EXPECT_EQ(engine::NrbfLibraryName(), "Vorlane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(QXPackage::Vorlane::GameIdentity().recordLibrary, engine::NrbfLibraryName());
}
