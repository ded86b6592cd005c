// The pause and exit dialog: paused while open, resumed with the options
// saved when it goes, and the events its buttons send.
#include "samples/pellon/ModalExit.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/services/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/FsmEntity.h"
#include "framework/PauseGame.h"
#include "game/data/GameSimulData.h"
#include "game/data/PrefStandard.h"

namespace {

using QXPackage::PauseGame;
using QXPackage::Pellon::ModalExit;
using QXPackage::Vorlane::PrefStandard;

// A machine that moves to a state named after each event it hears.
engine::Fsm* Listener(const std::string& name) {
    // The shared pointer lets the graph outlive this function: the machine gets it through
    // SetGraph and works on it after the return.
    auto graph = std::make_shared<engine::FsmGraph>();
    graph->startState = "Idle";
    engine::FsmStateDef idle;
    idle.name = "Idle";
    // Each string serves as event and as state name, so hearing "GPG" in Idle leads to the state
    // "GPG". The three target states get no transitions of their own, so a listener shows the
    // first event it hears and then stays there.
    for (const char* e : {"EXIT", "INQUIRY", "GPG"}) {
        idle.transitions.push_back({e, e});
        engine::FsmStateDef s;
        s.name = e;
        graph->states.push_back(s);
    }
    // Idle goes in last because push_back and insert copy the definition: its three transitions
    // have to be complete by then.
    graph->states.insert(graph->states.begin(), idle);
    auto* fsm = engine::SceneObject::Create(name)->AddComponent<engine::Fsm>();
    fsm->SetGraph(graph);
    return fsm;
}

class ModalExitTest : public ::testing::Test {
protected:
    ModalExitTest() {
        // The pause depth is static and outlives a test. It is set to 0 here and again in the
        // destructor, together with the time scale, because the button test ends with its dialog
        // still open.
        PauseGame::pauseDepth = 0;
        options = std::make_shared<PrefStandard>();
        options->Init();
        // Written after Init, so the test starts from 1 whatever Init put there.
        options->detailedBattleScene = 1;
        auto* o = engine::SceneObject::Create("modalExit");
        // The object is switched off before the dialog is added, so the dialog first goes live in
        // the test's own SetActive(true), with _oDetailedBattleScene already set.
        o->SetActive(false);
        modal = o->AddComponent<ModalExit>();
        detailed = engine::SceneObject::Create("Detailed", o->transform());
        modal->_oDetailedBattleScene = detailed;
    }
    ~ModalExitTest() override {
        PauseGame::pauseDepth = 0;
        engine::Time::setTimeScale(1);
    }
    engine::testing::Harness h;
    std::shared_ptr<PrefStandard> options;
    ModalExit* modal = nullptr;
    engine::SceneObject* detailed = nullptr;
};

TEST_F(ModalExitTest, OpenItPausesClosedItResumesAndSavesTheOptions) {
    modal->sceneObject()->SetActive(true);
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(detailed->activeSelf());
    EXPECT_TRUE(h.log.Contains("======pause"));

    // The toggle turns 1 into 0 in the options object itself and hides the mark along with it.
    modal->OnButtonToggleDetailedBattleScene();
    EXPECT_EQ(options->detailedBattleScene, 0);
    EXPECT_FALSE(detailed->activeSelf());
    if (auto& simul = QXPackage::Vorlane::GameSimulData::Instance()) {
        EXPECT_FALSE(simul->_isSimulation);
    }

    // A 1 is planted in the stored value so that the 0 read back below can only come from the save
    // on closing. A missing key would read as -1.
    engine::Prefs::SetInt("detailedBattleScene", 1);
    modal->sceneObject()->SetActive(false);
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(h.log.Contains("======    resume"));
    EXPECT_EQ(engine::Prefs::GetInt("detailedBattleScene", -1), 0);
}

TEST_F(ModalExitTest, ButtonsSendTheirEventsToTheCurrentAndTheFirstParallelMachine) {
    auto* main = Listener("Main");
    auto* parallel = Listener("Parallel");
    // Both machines get a frame to start before the first event is sent.
    h.Step();
    QXPackage::FsmEntity::currentFsm = main;
    QXPackage::FsmEntity::parallelFsm[0] = parallel;
    modal->sceneObject()->SetActive(true);
    modal->OnButtonInquiry();
    EXPECT_EQ(main->activeStateName(), "INQUIRY");
    modal->OnButtonCloudSave();
    EXPECT_EQ(parallel->activeStateName(), "GPG");
    // Main already stands in INQUIRY, which has no way out, so a fresh machine is needed to hear
    // EXIT.
    QXPackage::FsmEntity::currentFsm = Listener("Main2");
    h.Step();
    modal->OnButtonYes();
    EXPECT_EQ(QXPackage::FsmEntity::currentFsm->activeStateName(), "EXIT");
    // These statics outlive the test as well; emptied, they leave no machine of this test for the
    // next one.
    QXPackage::FsmEntity::currentFsm = nullptr;
    QXPackage::FsmEntity::parallelFsm.clear();
}

}  // namespace
