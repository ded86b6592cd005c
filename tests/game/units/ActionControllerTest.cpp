// The battle scene's hand controls: the number keys pick the attacking ships
// (1, 2, 3 and 4 for the slots 1, 2, 3 and 0; 5 the top view) and a tap on the
// battle plane sends the picked ship there, shown by a marker whose line
// reaches back to the ship.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/units/ActionController.h"
#include "game/units/Agent.h"
#include "game/units/CameraController.h"
#include "game/world/GameController.h"

namespace {

using namespace QXPackage::Vorlane;

class ActionControls : public ::testing::Test {
protected:
    ActionControls() {
        controller = engine::SceneObject::Create("controller")->AddComponent<GameController>();
        for (int i = 0; i < 4; ++i) {
            auto* o = engine::SceneObject::Create("attacker" + std::to_string(i));
            o->transform()->setPosition({-10.0f + 6 * i, 2, -20});
            ships.push_back(o->AddComponent<Agent>());
            controller->_playerList.emplace_back(ships.back());
        }
        auto* eye = engine::SceneObject::Create("Main Camera");
        eye->setTag("MainCamera");
        eye->transform()->setPosition({0, 60, 0});
        eye->transform()->setEulerAngles({90, 0, 0});
        eye->AddComponent<engine::Camera>();
        rig = engine::SceneObject::Create("rig")->AddComponent<CameraController>();

        auto* plane = engine::SceneObject::Create("plane");
        auto* box = plane->AddComponent<engine::BoxCollider>();
        box->size = {200, 0.01f, 200};
        marker = engine::SceneObject::Create("marker");
        auto* line = engine::SceneObject::Create("line", marker->transform());

        auto* hand = engine::SceneObject::Create("hand");
        hand->SetActive(false);
        controls = hand->AddComponent<ActionController>();
        controls->meshCollider = box;
        controls->cam = rig;
        controls->point = marker;
        controls->markerTF = line->transform();
        controls->markerRD = line->AddComponent<engine::SpriteRenderer>();
        hand->SetActive(true);
        h.Step();
    }

    glm::vec2 OnScreen(glm::vec3 world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }

    engine::testing::Harness h;
    GameController* controller = nullptr;
    std::vector<Agent*> ships;
    CameraController* rig = nullptr;
    engine::SceneObject* marker = nullptr;
    ActionController* controls = nullptr;
};

TEST_F(ActionControls, AtStartTheFirstAttackerIsPickedAndFollowedWithTheMarkerHidden) {
    EXPECT_EQ(ActionController::Instance(), controls);
    EXPECT_EQ(controls->ship.get(), ships[0]);
    EXPECT_EQ(rig->_target.get(), ships[0]->transform());
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ActionControls, TheKeysOneToFourPickTheSlotsOneTwoThreeAndZero) {
    struct Case {
        engine::KeyCode key;
        size_t slot;
    };
    // Each picks a ship other than the one before it.
    for (Case c : {Case{engine::KeyCode::Alpha1, 1}, Case{engine::KeyCode::Alpha2, 2},
                   Case{engine::KeyCode::Alpha3, 3}, Case{engine::KeyCode::Alpha4, 0}}) {
        SCOPED_TRACE(int(c.slot));
        h.Key(c.key);
        EXPECT_EQ(controls->ship.get(), ships[c.slot]);
        EXPECT_EQ(rig->_target.get(), ships[c.slot]->transform()) << "the camera follows the picked ship";
    }
}

TEST_F(ActionControls, APickedShipOnItsWayShowsTheMarkerAtItsPointAndAnIdleOneHidesIt) {
    for (int state : {1, 2, 0, 3}) {
        SCOPED_TRACE(state);
        ships[2]->_state = state;
        ships[2]->_pointPos = {7, 0, 9};
        marker->transform()->setPosition({0, 0, 0});
        h.Key(engine::KeyCode::Alpha2);
        const bool moving = state == 1 || state == 2;
        EXPECT_EQ(marker->activeSelf(), moving);
        if (moving) {
            EXPECT_NEAR(glm::distance(marker->transform()->position(), glm::vec3(7, 0, 9)), 0, 1e-4f);
        }
    }
}

TEST_F(ActionControls, ATapOnThePlaneSendsThePickedShipThereAndTheLineReachesBack) {
    h.Key(engine::KeyCode::Alpha1);
    const glm::vec3 at(12, 0, 18);
    h.Touch(OnScreen(at));
    ASSERT_TRUE(marker->activeSelf());
    EXPECT_LT(glm::distance(marker->transform()->position(), at), 0.1f);
    EXPECT_LT(glm::distance(ships[1]->_pointPos, at), 0.1f);
    EXPECT_EQ(ships[1]->_state, 1);
    EXPECT_TRUE(ships[1]->_isControll);
    EXPECT_EQ(ships[0]->_state, 0) << "only the picked ship moves";

    engine::Transform* line = controls->markerTF.get();
    const glm::vec3 ship = ships[1]->transform()->position();
    EXPECT_NEAR(line->localScale().z, glm::distance(line->position(), ship), 1e-3f);
    EXPECT_GT(glm::dot(line->forward(), glm::normalize(ship - line->position())), 0.999f);

    controls->EndPosition();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(ActionControls, ATapBesideThePlaneAndKeyFiveMoveNoShip) {
    controls->meshCollider->sceneObject()->transform()->setPosition({0, 0, 500});  // out of sight
    h.Touch(OnScreen({0, 0, 0}));
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(ships[0]->_state, 0);

    h.Key(engine::KeyCode::Alpha5);
    EXPECT_EQ(rig->_target.get(), nullptr) << "the top view follows no ship";
    EXPECT_EQ(controls->ship.get(), ships[0]);
}

}  // namespace
