// The mini tip: shown after its delay in real time (a paused game does not hold
// it), held back while a tip dialogue is open and shown once the close button
// has closed the tip group, deaf once disabled; and its own open and close,
// the close taking 0.1 s that a quick reopen cancels.
#include "samples/pellon/UIMiniTip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/ui/MenuFixture.h"
#include "framework/ui/UITipDialogue.h"
#include "framework/ui/UITipManager.h"
#include "samples/pellon/OnButtonCloseTip.h"

namespace {

using namespace QXPackage;
using QXPackage::Pellon::OnButtonCloseTip;
using QXPackage::Pellon::UIMiniTip;

struct Store : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

class MiniTip : public ::testing::Test {
protected:
    MiniTip() { Flag::Instance = std::make_shared<Flag>(std::make_shared<Store>()); }
    ~MiniTip() override {
        Flag::Instance.reset();
        UITipManager::_IsWaitTipClose = false;
        engine::Time::setTimeScale(1);
    }
    // A tip manager over two one-page tip dialogues.
    void AddTipManager() {
        auto* o = engine::SceneObject::Create("Tips", s.panels[1]->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        for (const char* name : {"tipA", "tipB"}) {
            auto* d = engine::SceneObject::Create(name, o->transform());
            d->AddComponent<engine::RectTransform>();
            auto* dialogue = d->AddComponent<UITipDialogue>();
            dialogue->_pageState.objList.emplace_back(engine::SceneObject::Create("page0", d->transform()));
            d->SetActive(false);
        }
        manager = o->AddComponent<UITipManager>();
        o->SetActive(true);
        s.Wake();
    }
    UIMiniTip* Make(float delay) {
        auto* o = engine::SceneObject::Create("miniTip");
        o->SetActive(false);
        auto* tip = o->AddComponent<UIMiniTip>();
        tip->_target = engine::SceneObject::Create("hint", o->transform());
        tip->_delayTime = delay;
        o->SetActive(true);
        return tip;
    }
    static bool Shown(UIMiniTip* t) { return t->_target->activeSelf(); }

    fwtest::MenuScene s;
    UITipManager* manager = nullptr;
};

TEST_F(MiniTip, WithoutATipManagerItShowsAfterItsDelayInRealTime) {
    UIMiniTip* now = Make(0);
    EXPECT_TRUE(Shown(now));
    EXPECT_EQ(now->_state, UIMiniTip::Idle);

    engine::Time::setTimeScale(0);  // paused: the wait runs in real time all the same
    UIMiniTip* later = Make(0.5f);
    EXPECT_FALSE(Shown(later));
    EXPECT_EQ(later->_state, UIMiniTip::Opening);
    s.world.h.StepSeconds(0.4f);
    EXPECT_FALSE(Shown(later));
    s.world.h.StepSeconds(0.2f);
    EXPECT_TRUE(Shown(later));
    EXPECT_EQ(later->_state, UIMiniTip::Idle);

    // Enabled again, it starts hidden and waits its delay anew.
    later->sceneObject()->SetActive(false);
    later->sceneObject()->SetActive(true);
    EXPECT_FALSE(Shown(later));
    s.world.h.StepSeconds(0.6f);
    EXPECT_TRUE(Shown(later));
}

TEST_F(MiniTip, WaitsForTheOpenTipsAndShowsOnceTheCloseButtonEndsTheGroup) {
    AddTipManager();
    UITipManager::OpenTip("tipA");
    UITipManager::OpenTip("tipB");  // same frame: one group
    ASSERT_TRUE(UITipManager::_IsWaitTipClose);
    UIMiniTip* tip = Make(0.3f);
    UIMiniTip* deaf = Make(0);
    deaf->sceneObject()->SetActive(false);  // disabled: no longer listens
    s.world.h.StepSeconds(1);
    EXPECT_FALSE(Shown(tip)) << "held back while the tip is on screen";

    auto* closer = engine::SceneObject::Create("bTipClose")->AddComponent<OnButtonCloseTip>();
    closer->ButtonAct();
    s.world.h.Step(2);
    EXPECT_EQ(manager->_currentTipDialogue.get(), nullptr);
    EXPECT_TRUE(manager->_queue.empty()) << "the rest of the group is dropped";
    EXPECT_FALSE(Shown(tip)) << "the delay runs from the close";
    s.world.h.StepSeconds(0.35f);
    EXPECT_TRUE(Shown(tip));
    EXPECT_FALSE(Shown(deaf));
}

TEST_F(MiniTip, AManagerWithNoOpenTipLetsItShowAtOnce) {
    AddTipManager();
    UIMiniTip* tip = Make(0);
    EXPECT_TRUE(Shown(tip));
}

TEST_F(MiniTip, ClosingTakesATenthOfASecondAndAQuickReopenCancelsIt) {
    UIMiniTip* tip = Make(0);
    engine::SceneObject* own = tip->sceneObject();
    tip->DeactiveTip();
    EXPECT_EQ(tip->_state, UIMiniTip::Closing);
    s.world.h.StepSeconds(0.05f);
    EXPECT_TRUE(own->activeSelf());
    s.world.h.StepSeconds(0.07f);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_EQ(tip->_state, UIMiniTip::Idle);
    EXPECT_TRUE(s.world.h.log.Contains(" == close"));

    tip->ActiveTip();
    EXPECT_TRUE(own->activeSelf());
    EXPECT_TRUE(s.world.h.log.Contains(" == open"));
    tip->DeactiveTip();
    s.world.h.StepSeconds(0.05f);
    tip->ActiveTip();
    s.world.h.StepSeconds(0.2f);
    EXPECT_TRUE(own->activeSelf()) << "the reopen stopped the close";
    EXPECT_EQ(tip->_state, UIMiniTip::Idle);
}

}  // namespace
