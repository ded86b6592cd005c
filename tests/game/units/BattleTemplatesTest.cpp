// The battle scene's templates: every shot deals damage (a template with only
// the base shot would neither hurt nor disappear on a hit), every battle ship
// has its actor, flight control, hull and launch point, and each names shot,
// missile, beam and explosion templates that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "game/units/Bullet.h"
#include "game/units/InterceptorAgent.h"
#include "game/units/LaserBullet.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"
#include "game/units/ShieldComp.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipAgent.h"

namespace gametest {
namespace {

using namespace QXPackage::Vorlane;

// Walks the tree's transforms instead of looking only at the root, so a shot nested deep in a
// ship's template is checked too. The casts also accept classes derived from PulseBullet or
// MissileBullet; a new kind of damaging Bullet outside those two fails here until it is added to
// the condition. EXPECT lets one run name every offender.
void ExpectShotsDealDamage(engine::SceneObject* root, const std::string& path) {
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
        for (auto* b : t->sceneObject()->GetComponents<Bullet>())
            EXPECT_TRUE(dynamic_cast<PulseBullet*>(b) || dynamic_cast<MissileBullet*>(b))
                << path << ": '" << t->sceneObject()->name() << "' carries only the base shot";
}

TEST(BattleTemplates, EveryShotTemplateDealsDamage) {
    engine::testing::Harness h;
    namespace fs = std::filesystem;
    // The walk starts in Object, but the paths below are taken relative to the resource folder,
    // because LoadTemplate expects the "Object/" prefix.
    const fs::path root = engine::Paths::ResourceDir() / "Object";
    int shots = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path rel = fs::relative(entry.path(), engine::Paths::ResourceDir());
        // Drops the extension and forces forward slashes on any platform:
        // Object/BattleFx/Missile.json gives "Object/BattleFx/Missile".
        std::string path = (rel.parent_path() / rel.stem()).generic_string();
        // The folder also holds the object dictionary's providers, which are no templates.
        std::ifstream file(entry.path());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.find("\"engine.Template\"") == std::string::npos) continue;
        engine::SceneObject* t = engine::Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        // Counts only templates with a Bullet on the root object; shots deeper in the tree are
        // checked by the helper but not counted.
        if (t->GetComponent<Bullet>()) ++shots;
        ExpectShotsDealDamage(t, path);
    }
    // Without a minimum the test would pass with nothing checked, for example if the text filter
    // above stopped matching.
    EXPECT_GE(shots, 2);
}

TEST(BattleTemplates, BattleShipsCarryTheirActorFlightControlHullAndWeapons) {
    engine::testing::Harness h;
    for (std::string path : {"Object/Battle/ship_Warden_1", "Object/Battle/ship_Fighter_1",
                             "Object/Battle/ship_Patrol_2", "Object/BattleFx/Carrier"}) {
        SCOPED_TRACE(path);
        engine::SceneObject* t = engine::Resources::LoadTemplate(path);
        ASSERT_NE(t, nullptr);
        auto* agent = t->GetComponent<ShipAgent>();
        // ASSERT where the pointer is dereferenced next, EXPECT elsewhere, so one run lists all
        // the missing pieces of a ship.
        ASSERT_NE(agent, nullptr);
        EXPECT_NE(t->GetComponent<ShipAI>(), nullptr);
        EXPECT_NE(t->GetComponent<engine::CapsuleCollider>(), nullptr);
        EXPECT_FALSE(agent->_firePoints.empty());
        EXPECT_TRUE(agent->_pBullect);
        EXPECT_TRUE(agent->_mBullect);
        EXPECT_TRUE(agent->_exPos);
        EXPECT_TRUE(agent->_shield);
        // An empty list passes, as a ship need not carry beams; a cannon that is listed must be
        // set and name a template with a LaserBullet on its root.
        for (auto& cannon : agent->_laserList) {
            ASSERT_TRUE(cannon);
            ASSERT_TRUE(cannon->_laser);
            EXPECT_NE(cannon->_laser.AsTemplate()->GetComponent<LaserBullet>(), nullptr);
        }
    }
    // A carrier's craft.
    EXPECT_NE(
        engine::Resources::LoadTemplate("Object/BattleFx/Interceptor")->GetComponent<InterceptorAgent>(),
        nullptr);
    // The flag sits on the carrier's own ShipAgent, while InterceptorAgent belongs to the craft's
    // template. The loop above has already asserted that this template and its agent exist, and a
    // failed ASSERT would have left the test.
    EXPECT_TRUE(engine::Resources::LoadTemplate("Object/BattleFx/Carrier")
                    ->GetComponent<ShipAgent>()
                    ->_isInterceptor);
}

}  // namespace
}  // namespace gametest
