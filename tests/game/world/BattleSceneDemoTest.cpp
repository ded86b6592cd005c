// The scene "battle" started as the app's first scene: two squads of a stage
// game fly their runs, fire, and hand their hit points back to their map
// units; after a pause the next battle starts.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/testing/Harness.h"
#include "game/data/GameCoreState.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/LaserBullet.h"
#include "game/units/MissileBullet.h"
#include "game/world/BattleSceneDemo.h"
#include "game/world/GameController.h"

namespace {

using namespace QXPackage::Vorlane;

class BattleScenePlay : public ::testing::Test {
protected:
    // TearDown runs before the harness member is destroyed, so a save still being written ends
    // while the harness exists. The game mode is static and would carry over into the next test.
    void TearDown() override {
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        GameController::_gameMode = 0;
    }
    // The hit points of the scene's fielded units (their ids start past 900000).
    std::map<int32_t, double> FieldedHp() {
        std::map<int32_t, double> hp;
        // Without user data the map is empty, which the callers assert against. The values are
        // copied, so an earlier result stays a snapshot while the battle changes the units.
        if (!UserData::Instance) return hp;
        for (auto& [id, unit] : UserData::Instance->GetSpaceUnitDataDic(GameController::_gameMode))
            if (id > 900000 && unit) hp[id] = unit->_hp;
        return hp;
    }
    engine::testing::Harness h;
};

TEST_F(BattleScenePlay, TwoSquadsFightToTheEndHandTheirHitPointsBackAndTheNextBattleStarts) {
    // The fixed seed makes the random draws repeat from run to run.
    engine::Random::InitState(7);
    engine::StartupHooks::Boot("battle");
    BattleSceneDemo* demo = nullptr;
    // The demo object is looked up again after each step, as it does not exist until the scene has
    // loaded; 600 steps is the limit.
    for (int i = 0; i < 60 * 10 && !(demo && demo->battles > 0); ++i) {
        h.Step();
        demo = engine::FindObjectOfType<BattleSceneDemo>();
    }
    ASSERT_TRUE(demo && demo->battles == 1) << "the scene fields its squads at start";
    auto* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    const auto before = FieldedHp();
    ASSERT_EQ(before.size(), 8u) << "four ships a side";

    bool started = false, sawMissile = false, sawBeam = false;
    std::map<int32_t, double> after;
    // The end is the step where startSimule drops after having been true; without the started
    // flag, the wait before the opening would look like an end. The hit points are read on that
    // same step, before the next battle can field new units.
    for (int i = 0; i < 60 * 120; ++i) {
        h.Step();
        if (controller->startSimule) started = true;
        // Bullets are short-lived, so they are looked for on each step and a single sighting is
        // remembered.
        sawMissile |= !engine::FindObjectsOfType<MissileBullet>().empty();
        sawBeam |= !engine::FindObjectsOfType<LaserBullet>().empty();
        if (started && !controller->startSimule) {
            after = FieldedHp();
            break;
        }
    }
    ASSERT_TRUE(started) << "the battle scene opened";
    ASSERT_FALSE(after.empty()) << "the battle ended";
    EXPECT_TRUE(sawMissile);
    EXPECT_TRUE(sawBeam);
    int hurt = 0;
    for (auto& [id, hp] : before) {
        // A unit that is missing afterwards counts as hurt, and testing for it first keeps the end
        // iterator from being read. A unit going from 100 to 80 counts, one still at 100 does not.
        auto it = after.find(id);
        if (it == after.end() || it->second < hp) ++hurt;  // hit or destroyed
    }
    EXPECT_GT(hurt, 0) << "the battle's damage reached the map units";

    for (int i = 0; i < 60 * 5 && demo->battles < 2; ++i) h.Step();
    EXPECT_EQ(demo->battles, 2) << "the next battle starts after the pause";
}

}  // namespace
