// The mini tip waits for the tip manager's open tips to close and then for its
// own delay; its close can be taken back while it runs. The close button closes
// the tip group.
#include "samples/pellon/UIMiniTip.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/ui/UITipManager.h"

namespace {

using QXPackage::UITipManager;
using QXPackage::Pellon::UIMiniTip;

class TipPieces : public ::testing::Test {
protected:
    // The waiting flag is static, so it is lowered before and after each test; one test raises it.
    TipPieces() { UITipManager::_IsWaitTipClose = false; }
    ~TipPieces() override { UITipManager::_IsWaitTipClose = false; }

    // Builds the tip switched off, so its target and delay are set before it goes live. Each call
    // also points the fixture's target at the new bubble, so the checks always concern the tip
    // made last.
    UIMiniTip* MiniTip(float delay) {
        auto* o = engine::SceneObject::Create("MiniTip");
        o->SetActive(false);
        target = engine::SceneObject::Create("Bubble", o->transform());
        auto* tip = o->AddComponent<UIMiniTip>();
        tip->_target = target;
        tip->_delayTime = delay;
        return tip;
    }
    engine::testing::Harness h;
    engine::SceneObject* target = nullptr;
};

TEST_F(TipPieces, WithoutATipManagerItShowsAfterItsDelay) {
    UIMiniTip* tip = MiniTip(0);
    tip->sceneObject()->SetActive(true);
    // With a delay of 0 the bubble is up as soon as the tip is activated, without a frame in
    // between.
    EXPECT_TRUE(target->activeSelf());

    UIMiniTip* later = MiniTip(0.5f);
    later->sceneObject()->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(later->_state, UIMiniTip::Opening);
    // The two steps bracket the delay of 0.5: at 0.4 seconds the bubble is still hidden, at 0.6 it
    // shows.
    h.StepSeconds(0.4f);
    EXPECT_FALSE(target->activeSelf());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(later->_state, UIMiniTip::Idle);
}

TEST_F(TipPieces, WhileTheManagerWaitsItShowsOnlyAfterAllTipsCloseAndItsDelay) {
    auto* tips = engine::SceneObject::Create("[UITipManager]")->AddComponent<UITipManager>();
    // Raised before the tip goes live, so the tip finds the manager waiting when it is enabled.
    UITipManager::_IsWaitTipClose = true;
    UIMiniTip* tip = MiniTip(0.5f);
    tip->sceneObject()->SetActive(true);
    // Two seconds are four times the delay, so a delay that ran during the wait would have shown
    // the bubble.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(target->activeSelf());
    UITipManager::_IsWaitTipClose = false;
    // The delay counts from this event: hidden 0.4 seconds after it, shown at 0.6.
    tips->_onAllOpenedTipClose.Raise();
    h.StepSeconds(0.4f);
    EXPECT_FALSE(target->activeSelf());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(target->activeSelf());

    // Disabled, it no longer listens.
    tip->sceneObject()->SetActive(false);
    // Hidden by hand, so that a bubble put up by the next event would be noticed.
    target->SetActive(false);
    tips->_onAllOpenedTipClose.Raise();
    h.StepSeconds(1.0f);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(TipPieces, AClosingCanBeTakenBackBeforeItsTenthOfASecond) {
    UIMiniTip* tip = MiniTip(0);
    tip->sceneObject()->SetActive(true);
    engine::LogCapture log;
    tip->DeactiveTip();
    EXPECT_EQ(tip->_state, UIMiniTip::Closing);
    h.StepSeconds(0.05f);
    // Taken back at 0.05 seconds. The 0.2 that follow lead well past the tenth at which the close
    // would have switched the object off.
    tip->ActiveTip();
    h.StepSeconds(0.2f);
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    tip->DeactiveTip();
    h.StepSeconds(0.2f);
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    EXPECT_EQ(tip->_state, UIMiniTip::Idle);
    EXPECT_TRUE(log.Contains(" == open"));
    EXPECT_TRUE(log.Contains(" == close"));
}

}  // namespace
