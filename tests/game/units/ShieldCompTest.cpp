// Shield flashes: used in turn, restarted and turned towards the hit; a map
// unit's collider hands its hits to the shield.
#include "game/units/ShieldComp.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "game/units/UnitCollider.h"

namespace gametest {
namespace {

using QXPackage::Vorlane::ShieldComp;
using QXPackage::Vorlane::UnitCollider;

// Counts how often its object was switched on.
class EnableCounter : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ShieldEnableCounter";
    void OnEnable() override { ++enabled; }
    int enabled = 0;
};

TEST(ShieldCompTest, FlashesAreUsedInTurnRestartedAndTurnedTowardsTheHit) {
    engine::testing::Harness h;
    auto* ship = engine::SceneObject::Create("ship");
    std::vector<EnableCounter*> counters;
    auto* shield = ship->AddComponent<ShieldComp>();
    for (int i = 0; i < 2; ++i) {
        auto* flash = engine::SceneObject::Create("flash", ship->transform());
        counters.push_back(flash->AddComponent<EnableCounter>());
        shield->_pools.push_back(flash->transform());
    }
    shield->OnEnable();
    EXPECT_FALSE(shield->_pools[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(shield->_pools[1]->sceneObject()->activeSelf());

    auto* collider = engine::SceneObject::Create("hull", ship->transform())->AddComponent<UnitCollider>();
    collider->_shield = shield;
    collider->OnCollision({0, 0, 10});
    shield->OnCollision({10, 0, 0});
    shield->OnCollision({0, 0, -10});
    EXPECT_EQ(shield->_useIndex, 1);
    EXPECT_TRUE(shield->_pools[0]->sceneObject()->activeSelf());
    // Once when made, then once per hit: the third hit restarted the first flash.
    EXPECT_EQ(counters[0]->enabled, 3);
    EXPECT_EQ(counters[1]->enabled, 2);
    EXPECT_NEAR(shield->_pools[0]->forward().z, -1.0f, 1e-5f);
    EXPECT_NEAR(shield->_pools[1]->forward().x, 1.0f, 1e-5f);
}

TEST(ShieldCompTest, AShieldWithoutFlashesIgnoresHits) {
    engine::testing::Harness h;
    auto* shield = engine::SceneObject::Create("ship")->AddComponent<ShieldComp>();
    shield->OnCollision({1, 2, 3});
    EXPECT_EQ(shield->_useIndex, 0);
}

}  // namespace
}  // namespace gametest
