// The stack, log and wait actions in running graphs.
#include <gtest/gtest.h>

#include <functional>

#include "FsmWorld.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/InitSceneFromPM.h"

using engine::Fsm;
using QXPackage::FsmEntity;
using Strings = std::vector<std::string>;

namespace pmtest {

// A scene initialisation that completes when the test says so.
class SceneInit : public QXPackage::InitSceneFromPM {
public:
    static constexpr std::string_view ClassName = "Test.SceneInit";
    std::vector<std::function<void()>> pending;
    void InitScene(std::function<void()> callback) override { pending.push_back(std::move(callback)); }
};

}  // namespace pmtest

ENGINE_REFLECT(pmtest::SceneInit) {
    type.BaseType<QXPackage::InitSceneFromPM>();
}

namespace {

using pmtest::SceneInit;

class PMFlow : public fwtest::FsmWorld {
protected:
    // A machine that waits in "Wait" with the action and goes to "Done" when it finishes.
    Fsm* Waiting(const std::string& action, const std::string& extraTransitions = "") {
        return Machine(R"({"states": [{"name": "Wait", "actions": [)" + action +
                       R"(], "transitions": [{"event": "FINISHED", "to": "Done"})" + extraTransitions + R"(]},
            {"name": "Done"}, {"name": "Other"}]})");
    }
};

TEST_F(PMFlow, PushAndPopActionsWorkTheStacks) {
    Entry("Base", 0, R"([
        {"name": "Idle", "actions": [{"type": "QXPackage.PMPushFSM", "fields": {"fsmName": "Over"}},
                                     {"type": "QXPackage.PMPushParallelFSM", "fields": {"parallelId": 2, "fsmName": "Side"}}],
         "transitions": [{"event": "DONE", "to": "Done"}]},
        {"name": "Done"}])");
    Entry(
        "Over", 1,
        R"([{"name": "Start", "actions": [{"type": "QXPackage.PMPopFSM", "fields": {"eventName": "DONE"}}]}])");
    Entry("Side", 0, R"([{"name": "Start", "transitions": [{"event": "LEAVE", "to": "Leave"}]},
        {"name": "Leave", "actions": [{"type": "QXPackage.PMPopParallelFSM", "fields": {"parellelId": 2, "eventName": ""}}]}])");
    Settings("Base");
    FsmEntity::OnLoad();
    Fsm* base = Machine(FsmEntity::fsmStack, 0);
    // Base pushes Over on the main stack and Side on parallel stack 2; Over, started in
    // the same frame, pops itself and wakes Base with "DONE".
    h.Step();
    EXPECT_EQ(Names(FsmEntity::parallelStack[2]), (Strings{"Side"}));
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    EXPECT_EQ(FsmEntity::currentFsm.get(), base);
    EXPECT_EQ(base->activeStateName(), "Done");

    FsmEntity::SendEvent(2, "LEAVE");
    EXPECT_TRUE(FsmEntity::parallelStack[2].empty());
    EXPECT_EQ(FsmEntity::parallelFsm[2].get(), nullptr);
    h.Step();
    EXPECT_EQ(engine::FindObjectsOfType<FsmEntity>().size(), 1u);
}

TEST_F(PMFlow, LogWritesItsLineAndFinishes) {
    Fsm* fsm = Waiting(R"({"type": "QXPackage.PMLog", "fields": {"logString": "hello from the graph"}})");
    h.Step();
    EXPECT_TRUE(h.log.Contains("hello from the graph"));
    EXPECT_EQ(fsm->activeStateName(), "Done");
}

TEST_F(PMFlow, WaitSceneCompFinishesWhenTheChosenComponentCallsBack) {
    auto* a = engine::SceneObject::Create("InitA")->AddComponent<SceneInit>();
    auto* b = engine::SceneObject::Create("InitB")->AddComponent<SceneInit>();

    Fsm* first = Waiting(R"({"type": "QXPackage.PMWaitSceneComp", "fields": {"initSceneCompName": ""}})");
    Fsm* named =
        Waiting(R"({"type": "QXPackage.PMWaitSceneComp", "fields": {"initSceneCompName": "InitB"}})");
    Fsm* none = Waiting(R"({"type": "QXPackage.PMWaitSceneComp", "fields": {"initSceneCompName": "InitC"}})");
    h.Step(2);
    ASSERT_EQ(a->pending.size(), 1u);
    ASSERT_EQ(b->pending.size(), 1u);
    EXPECT_EQ(first->activeStateName(), "Wait");
    a->pending[0]();
    b->pending[0]();
    h.Step();
    EXPECT_EQ(first->activeStateName(), "Done");
    EXPECT_EQ(named->activeStateName(), "Done");
    EXPECT_EQ(none->activeStateName(), "Wait");  // no such component: it waits for another transition
}

TEST_F(PMFlow, WaitSceneCompIgnoresACallbackFromAnEarlierVisit) {
    auto* init = engine::SceneObject::Create("Init")->AddComponent<SceneInit>();
    Fsm* fsm = Machine(R"({"states": [
        {"name": "Wait", "actions": [{"type": "QXPackage.PMWaitSceneComp"}],
         "transitions": [{"event": "FINISHED", "to": "Done"}, {"event": "AWAY", "to": "Away"}]},
        {"name": "Away", "transitions": [{"event": "AGAIN", "to": "Wait"}]}, {"name": "Done"}]})");
    h.Step();
    fsm->SendEvent("AWAY");
    fsm->SendEvent("AGAIN");
    ASSERT_EQ(init->pending.size(), 2u);
    init->pending[0]();
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "Wait");
    init->pending[1]();
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "Done");
}

TEST_F(PMFlow, WaitSceneLoadingSendsItsEventOnceTheSceneIsActive) {
    world.WriteResource("Scenes/Title.json", R"({"type": "engine.Scene", "objects": []})");
    world.WriteResource("Scenes/Game.json", R"({"type": "engine.Scene", "objects": []})");
    engine::SceneManager::LoadSceneNow("Title");
    Fsm* fsm = Waiting(
        R"({"type": "QXPackage.PMWaitSceneLoading", "fields": {"sceneName": "Game", "eventName": "IN"}})",
        R"(, {"event": "IN", "to": "Other"})");
    engine::DontDestroyOnLoad(fsm->sceneObject());
    h.Step(3);
    EXPECT_EQ(fsm->activeStateName(), "Wait");
    engine::SceneManager::LoadScene("Game");
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "Other");
}

}  // namespace
