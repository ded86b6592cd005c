/*
 * Checks how competing requests for a slower game are merged into the engine's one global time
 * scale. Static calls add or remove requests by id, and the manager component works out the result
 * during a frame, so a Step has to come between a call and its check. A lifetime of 0 sets no end.
 * The manager also adapts the fixed step to the scale it applies.
 */
#include "framework/TimeScaleManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace fwtest {
namespace {

using QXPackage::TimeScaleManager;

// Members are initialized in the order they are declared, so the world has to stand before the
// manager: creating the scene object needs it.
class TimeScaleTest : public ::testing::Test {
protected:
    FrameworkWorld world;
    TimeScaleManager* manager = engine::SceneObject::Create("TimeScale")->AddComponent<TimeScaleManager>();
};

struct Request {
    const char* id;
    int layer;
    float scale;
};

TEST_F(TimeScaleTest, HighestLayerWinsWithItsSmallestScaleNeverAboveOne) {
    struct Case {
        std::vector<Request> requests;
        float expected;
    };
    // The layer is compared before the scale: 0.8 on layer 1 beats 0.5 on layer 0, and within
    // layer 1 the smaller 0.2 beats 0.8. A scale of 2 is held at 1, and a request on layer -3 has
    // no effect.
    const Case cases[] = {
        {{}, 1.0f},
        {{{"a", 0, 0.5f}, {"b", 1, 0.8f}}, 0.8f},
        {{{"a", 0, 0.5f}, {"b", 1, 0.8f}, {"c", 1, 0.2f}}, 0.2f},
        {{{"d", 0, 2.0f}}, 1.0f},
        {{{"low", -3, 0.1f}}, 1.0f},
        {{{"x", 2, 0.6f}, {"y", 0, 0.1f}}, 0.6f},
    };
    for (const auto& c : cases) {
        // Walks over a copy, because each removal changes the manager's own list.
        for (auto& r : std::vector(manager->requests())) TimeScaleManager::DeregistTimeScale(r._id);
        // No case expects 0.33, so a scale that was never recalculated cannot pass for a result.
        engine::Time::setTimeScale(0.33f);
        // A request added and removed again leaves the list empty but changed.
        TimeScaleManager::RegistTimeScale("tmp", 9, 0, 0);
        TimeScaleManager::DeregistTimeScale("tmp");
        for (const auto& r : c.requests) TimeScaleManager::RegistTimeScale(r.id, r.layer, r.scale, 0);
        world.h.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.expected) << c.requests.size() << " requests";
    }
}

TEST_F(TimeScaleTest, ARequestExpiresAfterItsLifetimeInRealTime) {
    world.h.StepWithDelta(1.0f, 10);  // real time 10
    // Added at real time 10 with a lifetime of 3, the request ends at 13. It still holds at 12.5
    // and is gone in the frame that reaches 13.
    TimeScaleManager::RegistTimeScale("e", 0, 0.5f, 3);
    engine::Time::setTimeScale(0);   // real time runs on while the game stands still
    world.h.StepWithDelta(1.0f, 2);  // 12
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    world.h.StepWithDelta(0.5f, 1);  // 12.5
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    world.h.StepWithDelta(0.5f, 1);  // 13
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->requests().empty());
}

TEST_F(TimeScaleTest, FixedStepFollowsTheScaleButStaysAtZero) {
    float original = manager->originalFixedDelta();
    ASSERT_FLOAT_EQ(original, 0.02f);
    TimeScaleManager::RegistTimeScale("slow", 0, 0.5f, 0);
    world.h.Step();
    // 0.02 times the scale of 0.5 gives 0.01.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    TimeScaleManager::RegistTimeScale("stop", 0, 0.0f, 0);
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // A scale of 0 would make the fixed step 0 as well, so the original length is kept instead.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), original);
}

TEST_F(TimeScaleTest, ScaleIsAppliedOnlyWhenRequestsChange) {
    TimeScaleManager::RegistTimeScale("a", 0, 0.5f, 0);
    world.h.Step();
    engine::Time::setTimeScale(0.9f);  // set directly by other code
    world.h.Step(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.9f);
    // Removing an unknown id does not count as a change, so the 0.9 set from outside stays.
    TimeScaleManager::DeregistTimeScale("absent");
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.9f);
    // Registering a present id adds nothing but counts as a change.
    TimeScaleManager::RegistTimeScale("a", 5, 0.1f, 0);
    world.h.Step();
    EXPECT_EQ(manager->requests().size(), 1u);
    // Layer 5 and scale 0.1 of the second call were dropped. The change only made the manager
    // apply the first request again, which overwrites 0.9.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

// Without a manager in the scene the static calls have nowhere to keep a request, so the scale
// stays at 1.
TEST(TimeScaleWithoutManager, RequestsDoNothing) {
    FrameworkWorld world;
    TimeScaleManager::RegistTimeScale("a", 0, 0.5f, 0);
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace fwtest
