// A seeded stage game at the player's first turn, through the scene graph, with
// the new-turn notice answered; taps go to screen positions of UI objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../WholeGameDriver.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/ToasterMessage.h"
#include "framework/ui/ToasterMessageWithImageText.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"

namespace battlescreen {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// SetUp starts a stage game from a fixed seed, steps it until the player's turn, answers the
// new-turn notice and then stores the menu manager, the user data and the player's side (team 0)
// for the tests. From there a test finds UI objects by menu or path and touches their centre on
// the screen, so that input takes the same way as a real tap. TearDown puts back the process-wide
// state: the tutorial instance, the screen size and the game itself.
class BattleScreen : public ::testing::Test {
protected:
    void SetUp() override { StartAt(1280, 720); }
    // Kept apart from SetUp so that a test can start again at another screen size after calling
    // TearDown.
    void StartAt(int w, int hgt) {
        engine::Application::SetScreen(w, hgt, 0);
        wholegame::GameSetup setup;
        setup.mode = 1;
        setup.seed = 5;
        ASSERT_TRUE(game.Start(setup));
        // The limit of 1800 steps turns a game that never reaches the player's turn into a failed
        // check instead of an endless loop.
        for (int i = 0; i < 60 * 30 && wholegame::WholeGame::Active() != "PlayerTurn"; ++i) h.Step();
        ASSERT_EQ(wholegame::WholeGame::Active(), "PlayerTurn");
        menus = MenuManager::Instance();
        ASSERT_NE(menus, nullptr);
        // The pause lets the notice finish opening before it is tapped; the one after the tap lets
        // it close, so it does not cover the map.
        h.StepSeconds(0.5f);
        if (auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn")) Tap(notice->_oYes.get());
        h.StepSeconds(0.5f);
        user = UserData::Instance;
        side = user->GetPlayData()->GetTeam(0);
    }
    void TearDown() override {
        if (tutorial) TutorialManager::_instance = nullptr;
        tutorial = nullptr;
        engine::Application::SetScreen(1280, 720, 0);
        // A save may still be running in the background, so it has to finish before the state it
        // works on is cleared.
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        wholegame::ClearProcessState();
    }
    static std::string Active() { return wholegame::WholeGame::Active(); }
    void Tap(engine::SceneObject* o) {
        ASSERT_NE(o, nullptr);
        // Touching a hidden object would hit whatever lies at that place, so the test stops here
        // and prints the object's name.
        ASSERT_TRUE(o->activeInHierarchy()) << o->name();
        h.Touch(o->GetComponent<engine::RectTransform>()->WorldRect().center());
    }
    template <class C>
    void Tap(C* c) {
        ASSERT_NE(c, nullptr);
        Tap(c->sceneObject());
    }
    // Gives null for a missing root or path, so the caller can check the result or hand it to Tap,
    // which fails on null.
    static engine::SceneObject* Part(engine::Component* root, const std::string& path) {
        auto* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    // The newest toast: the last one waiting, else the one on screen.
    static std::string ToastText() {
        // The three outcomes stay distinct in a failed comparison: no service, no toast (an empty
        // text) and a wrong text.
        auto* toasts = ToasterMessage::Instance();
        if (!toasts) return "(no toast service)";
        auto waiting = toasts->Waiting();
        if (!waiting.empty()) return waiting.back()->text();
        auto* shown = toasts->OnScreen();
        return shown ? shown->text() : "";
    }
    // Call this once the game has started; TearDown takes the instance away again, because it is
    // static and would reach into the next test.
    void HoldTutorialFlag(const std::string& name) {
        auto* o = engine::SceneObject::Create("tutorial");
        tutorial = o->AddComponent<TutorialManager>();
        // Temporary flags count only while a tutorial runs.
        tutorial->tutorialEntity =
            engine::SceneObject::Create("tutorialTest")->AddComponent<TutorialEntity>();
        tutorial->instantFlag.push_back({name, 1});
        TutorialManager::_instance = tutorial;
    }

    // Declared before the game, so the harness is built first and destroyed last.
    engine::testing::Harness h;
    wholegame::WholeGame game;
    MenuManager* menus = nullptr;
    std::shared_ptr<UserData> user;
    std::shared_ptr<UserState> side;
    TutorialManager* tutorial = nullptr;
};

}  // namespace battlescreen
