// Scene changes behind the cover: the cover chosen by priority once (3, 7, 7:
// the first seven), the cover that is missing or already up calling back at
// once so that no load hangs, and the scene-load action's steps with and
// without an intermediate scene, its waits in real time, the bundles that hold
// the stay time back, the scene initialisation, the back-key block and the
// pause a previous scene left behind.
#include <gtest/gtest.h>

#include <functional>

#include "FsmWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AssetBundleManager.h"
#include "framework/InitSceneFromPM.h"
#include "framework/PMSceneLoad.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuCoverSceneLoad.h"
#include "framework/ui/MenuManager.h"

namespace sltest {

class LateInit : public QXPackage::InitSceneFromPM {
public:
    static constexpr std::string_view ClassName = "Test.LateInit";
    static inline std::vector<std::function<void()>> pending;
    void InitScene(std::function<void()> callback) override { pending.push_back(std::move(callback)); }
};

}  // namespace sltest

ENGINE_REFLECT(sltest::LateInit) {
    type.BaseType<QXPackage::InitSceneFromPM>();
}

namespace {

using namespace QXPackage;
using Step = PMSceneLoad::Step;

std::string CoverTemplate(const std::string& name, int priority) {
    return R"({"type": "engine.Template", "root": {"name": ")" + name + R"(", "components": [
        {"type": "QXPackage.MenuCoverSceneLoad", "fields": {"priority": )" +
           std::to_string(priority) + R"(, "coverImage": "Image", "menuTarget": [
            {"mainTarget": "Image", "useImage": true, "useRealTime": true, "openiningTime": 0.2,
             "closingTime": 0.2, "fromColor": [0, 0, 0, 0], "toColor": [0, 0, 0, 0]}]}}],
        "children": [{"name": "Image", "components": [{"type": "engine.Image", "fields": {"color": [0, 0, 0, 1]}}]}]}})";
}

class SceneLoad : public fwtest::FsmWorld {
protected:
    void SetUp() override {
        FsmWorld::SetUp();
        MenuCoverSceneLoad::ResetState();
        MenuManager::blockBackEvent = false;
        sltest::LateInit::pending.clear();
        world.WriteResource("Scenes/Title.json", R"({"type": "engine.Scene", "objects": []})");
        world.WriteResource("Scenes/Lobby.json", R"({"type": "engine.Scene", "objects": []})");
        world.WriteResource("Scenes/Game.json", R"({"type": "engine.Scene", "objects": [
            {"name": "Setup", "components": [{"type": "Test.LateInit"}]}]})");
        engine::SceneManager::LoadSceneNow("Title");
    }
    void TearDown() override {
        if (auto* cover = MenuCoverSceneLoad::Instance()) engine::DestroyImmediate(cover->sceneObject());
        MenuCoverSceneLoad::ResetState();
        MenuManager::blockBackEvent = false;
        PauseGame::StrogResume();
        FsmWorld::TearDown();
    }
    // A machine (kept across loads) that loads with these fields and goes to "Done" on "LOADED".
    engine::Fsm* Loader(const std::string& fields) {
        engine::Fsm* fsm = Machine(R"({"states": [{"name": "Load", "actions": [
            {"type": "QXPackage.PMSceneLoad", "fields": )" +
                                   fields + R"(}], "transitions": [{"event": "LOADED", "to": "Done"}]},
            {"name": "Done"}]})");
        engine::DontDestroyOnLoad(fsm->sceneObject());
        h.Step();  // the machine enters "Load"
        EXPECT_EQ(fsm->activeStateName(), "Load");
        return fsm;
    }
    static PMSceneLoad* Action(engine::Fsm* fsm) {
        return static_cast<PMSceneLoad*>(fsm->FindState("Load")->actions()[0].get());
    }
    // Steps frames until the machine leaves "Load" (or the frames run out), noting each new step.
    std::vector<Step> Run(engine::Fsm* fsm, int frames = 600) {
        std::vector<Step> steps;
        PMSceneLoad* action = Action(fsm);
        for (int i = 0; i < frames && fsm->activeStateName() == "Load"; ++i) {
            if (steps.empty() || steps.back() != action->step) steps.push_back(action->step);
            h.Step();
        }
        if (steps.empty() || steps.back() != action->step) steps.push_back(action->step);
        return steps;
    }
};

TEST_F(SceneLoad, TheHighestPriorityCoverWinsAndTheFirstOfEqualOnesStays) {
    world.WriteResource("Cover/A.json", CoverTemplate("Cover3", 3));
    world.WriteResource("Cover/B.json", CoverTemplate("Cover7first", 7));
    world.WriteResource("Cover/C.json", CoverTemplate("Cover7second", 7));
    int called = 0;
    MenuCoverSceneLoad::OpenCover([&called] { ++called; });
    ASSERT_NE(MenuCoverSceneLoad::Instance(), nullptr);
    EXPECT_EQ(MenuCoverSceneLoad::Instance()->sceneObject()->name(), "Cover7first");
    EXPECT_EQ(MenuCoverSceneLoad::primeCoverMenu->priority, 7);
    EXPECT_EQ(called, 0);
    h.StepSeconds(0.3f);
    EXPECT_EQ(called, 1);

    // Chosen once: a higher cover written later is not looked at.
    world.WriteResource("Cover/D.json", CoverTemplate("Cover9", 9));
    MenuCoverSceneLoad::CloseCover();
    h.StepSeconds(0.3f);
    MenuCoverSceneLoad::OpenCover([&called] { ++called; });
    EXPECT_EQ(MenuCoverSceneLoad::Instance()->sceneObject()->name(), "Cover7first");
    EXPECT_EQ(MenuCoverSceneLoad::primeCoverMenu->sceneObject()->name(), "Cover7first");
}

TEST_F(SceneLoad, ACoverThatCannotComeOrIsAlreadyUpCallsBackAtOnce) {
    int called = 0;
    MenuCoverSceneLoad::OpenCover([&called] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(h.log.Contains("no scene cover in \"Cover\""));

    world.WriteResource("Cover/A.json", CoverTemplate("Cover", 0));
    MenuCoverSceneLoad::OpenCover([&called] { ++called; });
    EXPECT_EQ(called, 1);  // opening
    MenuCoverSceneLoad::OpenCover([&called] { called += 10; });
    h.StepSeconds(0.3f);
    EXPECT_EQ(called, 11);  // an opening cover calls the newest callback once it is up
    MenuCoverSceneLoad::OpenCover([&called] { called += 100; });
    EXPECT_EQ(called, 111);  // already up
    EXPECT_TRUE(MenuCoverSceneLoad::Instance()->coverImage->raycastTarget);
    MenuCoverSceneLoad::CloseCover();
    EXPECT_FALSE(MenuCoverSceneLoad::Instance()->coverImage->raycastTarget);
}

TEST_F(SceneLoad, WithoutIntermediateSceneItCoversLoadsSettlesAndFinishes) {
    world.WriteResource("Cover/A.json", CoverTemplate("Cover", 0));
    engine::Fsm* fsm = Loader(R"({"sceneName": "Game", "finishEvent": "LOADED"})");
    EXPECT_TRUE(MenuManager::blockBackEvent);
    PMSceneLoad* action = Action(fsm);
    std::vector<Step> steps = Run(fsm);
    EXPECT_EQ(steps, (std::vector<Step>{Step::Start, Step::LoadingScene, Step::LoadingSceneEnd,
                                        Step::InitScene, Step::Complete}));
    EXPECT_EQ(fsm->activeStateName(), "Done");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_FALSE(MenuManager::blockBackEvent);
    EXPECT_EQ(MenuCoverSceneLoad::Instance()->_MenuLifeStep(), MenuLifeStep::Closing);
    EXPECT_TRUE(sltest::LateInit::pending.empty());  // useInitSceneComp is off
    EXPECT_GE(action->timer, 0.1f);
}

TEST_F(SceneLoad, WithoutAnyCoverTheLoadStillCompletes) {
    engine::Fsm* fsm = Loader(R"({"sceneName": "Game", "finishEvent": "LOADED"})");
    Run(fsm);
    EXPECT_EQ(fsm->activeStateName(), "Done");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
}

TEST_F(SceneLoad, WithIntermediateSceneItStaysThereBeforeTheScene) {
    world.WriteResource("Cover/A.json", CoverTemplate("Cover", 0));
    engine::Fsm* fsm = Loader(
        R"({"sceneName": "Game", "interSceneName": "Lobby", "interSceneStayTime": 0.5, "finishEvent": "LOADED"})");
    std::vector<std::string> scenes;
    PMSceneLoad* action = Action(fsm);
    float stayStart = -1, stayEnd = -1;
    for (int i = 0; i < 600 && fsm->activeStateName() == "Load"; ++i) {
        const std::string name = engine::SceneManager::GetActiveScene()->name();
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
        if (action->step == Step::LoadingInterSceneEnd && stayStart < 0)
            stayStart = engine::Time::realtimeSinceStartup();
        if (action->step == Step::LoadingScene && stayEnd < 0) stayEnd = engine::Time::realtimeSinceStartup();
        h.Step();
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Title", "Lobby", "Game"}));
    EXPECT_EQ(fsm->activeStateName(), "Done");
    EXPECT_GE(stayEnd - stayStart, 0.5f - 1e-4f);
    EXPECT_LT(stayEnd - stayStart, 0.5f + 0.05f);
}

TEST_F(SceneLoad, TheChosenInitComponentHoldsTheLoadUntilItCallsBack) {
    struct Case {
        const char* name;
        bool waits;
    } cases[] = {{"", true}, {"Setup", true}, {"Nobody", false}};
    for (auto& c : cases) {
        engine::SceneManager::LoadSceneNow("Title");
        sltest::LateInit::pending.clear();
        engine::Fsm* fsm =
            Loader(std::string(R"({"sceneName": "Game", "useInitSceneComp": true, "initSceneCompName": ")") +
                   c.name + R"(", "finishEvent": "LOADED"})");
        Run(fsm, 120);
        if (c.waits) {
            EXPECT_EQ(Action(fsm)->step, Step::InitScene) << c.name;
            ASSERT_EQ(sltest::LateInit::pending.size(), 1u) << c.name;
            sltest::LateInit::pending[0]();
            h.Step();
        }
        EXPECT_EQ(fsm->activeStateName(), "Done") << c.name;
        engine::DestroyImmediate(fsm->sceneObject());
    }
}

TEST_F(SceneLoad, APauseLeftByThePreviousSceneIsForcedOff) {
    PauseGame::Pause();
    PauseGame::Pause();
    ASSERT_EQ(PauseGame::GetPauseDepth(), 2);
    engine::Fsm* fsm = Loader(R"({"sceneName": "Game", "finishEvent": "LOADED"})");
    Run(fsm);
    EXPECT_EQ(fsm->activeStateName(), "Done");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
}

}  // namespace
