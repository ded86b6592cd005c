// The showcase turntable and its drag sender: the per-frame turn (velocity
// times speed degrees, not scaled by the frame time), the decay of the
// velocity, the reset on enabling, and the drags passed on with the
// showcase's id, or not at all without a receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/UpdatableManager.h"
#include "game/units/DragEventSender.h"
#include "game/units/DragSpin.h"

using namespace QXPackage::Vorlane;

namespace {

class DragSpinTest : public ::testing::Test {
protected:
    void SetUp() override {
        QXPackage::UpdatableManager::isQuit = false;
        auto* root = engine::SceneObject::Create("showcase");
        root->SetActive(false);
        y = engine::SceneObject::Create("y", root->transform())->transform();
        x = engine::SceneObject::Create("x", y)->transform();
        spin = root->AddComponent<DragSpin>();
        spin->_spinYAnchor = y;
        spin->_spinXAnchor = x;
        spin->_spinSpeed = {2, 3};
        spin->_initRot = {10, 45};
        root->SetActive(true);
    }
    engine::testing::Harness h;
    engine::Transform *x = nullptr, *y = nullptr;
    DragSpin* spin = nullptr;
};

TEST_F(DragSpinTest, EnablingResetsTheAnglesAndTheVelocity) {
    EXPECT_NEAR(y->localEulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(x->localEulerAngles().x, 10, 1e-3f);
    spin->SetVelocity({5, 5});
    spin->setEnabled(false);
    spin->setEnabled(true);
    EXPECT_EQ(spin->_spinVelocity, glm::vec2(0));
}

TEST_F(DragSpinTest, EachFrameTurnsByVelocityTimesSpeedAndTheVelocityDecays) {
    spin->TestSpin();  // (20, 0)
    spin->OnUpdate(0.5f, 0.5f, 0, 0);
    EXPECT_NEAR(x->localEulerAngles().x, 10 + 20 * 2, 1e-3f);
    EXPECT_NEAR(y->localEulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(spin->_spinVelocity.x, 20 * (1 - 0.1f * 0.5f), 1e-5f);
    // The turn does not depend on the frame time: a shorter frame turns as far at the same speed.
    spin->SetVelocity({0, 4});
    spin->OnUpdate(0.01f, 0.01f, 0, 0);
    EXPECT_NEAR(y->localEulerAngles().y, 45 + 4 * 3, 1e-3f);
    // A long frame stops the spin, never reverses it.
    spin->OnUpdate(100, 100, 0, 0);
    EXPECT_EQ(spin->_spinVelocity, glm::vec2(0));
}

struct Receiver : engine::Behaviour, IDragEventReciever {
    std::vector<std::string> heard;
    void BeginDragEvent(const std::string& id, engine::PointerEventData&) override {
        heard.push_back("begin " + id);
    }
    void DragEvent(const std::string& id, engine::PointerEventData&) override {
        heard.push_back("drag " + id);
    }
    void EndDragEvent(const std::string& id, engine::PointerEventData&) override {
        heard.push_back("end " + id);
    }
};

TEST_F(DragSpinTest, TheSenderPassesDragsWithItsIdAndNothingWithoutAReceiver) {
    auto* menu = engine::SceneObject::Create("menu");
    auto* receiver = menu->AddComponent<Receiver>();
    auto* obj = engine::SceneObject::Create("area");
    obj->SetActive(false);
    auto* sender = obj->AddComponent<DragEventSender>();
    sender->_id = "showcase";
    sender->_eventReciever = menu;
    obj->SetActive(true);
    engine::PointerEventData data;
    sender->OnBeginDrag(data);
    sender->OnDrag(data);
    sender->OnEndDrag(data);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"begin showcase", "drag showcase", "end showcase"}));
    engine::DestroyImmediate(receiver);
    sender->OnDrag(data);  // the receiver has gone: nothing happens
    sender->_eventReciever = nullptr;
    sender->OnDrag(data);
}

}  // namespace
