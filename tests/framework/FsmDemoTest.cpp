// The framework's demo start machine, named in the framework settings: it runs
// from the boot scene through a pushed panel and back.
#include <gtest/gtest.h>

#include "FsmWorld.h"
#include "engine/core/Scene.h"

using QXPackage::FsmEntity;

namespace {

class FsmDemo : public fwtest::FsmWorld {};

TEST_F(FsmDemo, TheDemoStartMachineRunsInTheBootScene) {
    auto pref = engine::Resources::Load<QXPackage::PrefQXPackage>("Pref/PrefQXPackage");
    ASSERT_TRUE(pref);
    pref = std::make_shared<QXPackage::PrefQXPackage>(*pref);
    pref->startFsmName = "Demo";
    fwtest::PrefQXPackageAccess::Use(pref);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    FsmEntity::OnLoad();
    h.Step(10);
    EXPECT_TRUE(h.log.Contains("Demo: the start machine runs"));
    EXPECT_TRUE(h.log.Contains("Demo: the panel machine runs"));
    EXPECT_TRUE(h.log.Contains("Demo: back from the panel"));
    EXPECT_TRUE(h.log.Contains("state change Done"));
    ASSERT_EQ(FsmEntity::fsmStack.size(), 1u);
    EXPECT_EQ(FsmEntity::currentFsm->activeStateName(), "Done");
    EXPECT_FALSE(h.log.HasErrors());
}

}  // namespace
