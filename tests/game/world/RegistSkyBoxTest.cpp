// The sky registry: one sky shown and held at a time, repeated requests free,
// overtaken requests left without effect.
#include "game/world/RegistSkyBox.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Addressables.h"
#include "framework/AddressableManager.h"
#include "framework/FrameworkWorld.h"

namespace gametest {
namespace {

using QXPackage::AddressableManager;
using QXPackage::Vorlane::RegistSkyBox;
using RefPtr = RegistSkyBox::RefPtr;

// Each test gets a fresh world whose resource files answer the sky guids; requests go through
// RegistSkyBox and take effect over later steps. The registry, the render settings and the
// addressables keep static state, so it is reset both before and after a test.
class SkyBoxTest : public ::testing::Test {
protected:
    SkyBoxTest() {
        // Maps guids to resource paths. "g-gone" has a path but the constructor writes no file for
        // it, so its request gets past the table and then fails to load.
        world.WriteResource("addressables.json",
                            R"({"g-nebula": "Sky/Nebula", "g-ring": "Sky/Ring", "g-plain": "Sky/Plain",
                                "g-gone": "Sky/Gone"})");
        world.WriteResource("Sky/Nebula.json", R"({"type": "engine.Material", "name": "Nebula"})");
        world.WriteResource("Sky/Ring.json", R"({"type": "engine.Material", "name": "Ring"})");
        // A texture on purpose: the asset loads, but it cannot serve as a skybox material.
        world.WriteResource("Sky/Plain.json", R"({"type": "engine.Texture", "name": "Plain"})");
        // Statics outlive the fixture object, so whatever an earlier test left is dropped before
        // Init and the first step.
        engine::Addressables::ResetState();
        engine::RenderSettings::Reset();
        RegistSkyBox::ResetState();
        AddressableManager::Init();
        world.h.Step();
    }
    ~SkyBoxTest() override {
        // The destructor body runs before the member world is destroyed, so the statics let go of
        // their skies while the world still exists.
        RegistSkyBox::ResetState();
        engine::RenderSettings::Reset();
        engine::Addressables::ResetState();
    }
    static RefPtr Ref(const std::string& guid) {
        // Makes a new object on every call. Two requests for one guid therefore carry different
        // pointers, and the registry can recognise a repeat only by comparing guids.
        return std::make_shared<engine::AssetReference>(engine::AssetReference{guid});
    }
    static std::string Shown() {
        return engine::RenderSettings::skybox ? engine::RenderSettings::skybox->name() : "none";
    }
    static std::string Current() {
        return RegistSkyBox::currentSky() ? RegistSkyBox::currentSky()->guid : "none";
    }
    fwtest::FrameworkWorld world;
};

TEST_F(SkyBoxTest, TheRegistryIsOneObjectKeptAcrossScenes) {
    RegistSkyBox* a = RegistSkyBox::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sceneObject()->name(), "registSkyBox");
    EXPECT_EQ(RegistSkyBox::Instance(), a);
}

TEST_F(SkyBoxTest, TwoScenesAskingForOneSkyLoadItOnce) {
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-nebula"));
    world.h.Step(2);
    EXPECT_EQ(Shown(), "Nebula");
    EXPECT_EQ(Current(), "g-nebula");
    // loadedSky holds the request still in progress and is null again once it completes;
    // currentSky is what remembers the result.
    EXPECT_EQ(RegistSkyBox::loadedSky(), nullptr);
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-nebula"));
    world.h.Step(2);
    // Still 1 after the second request: the guid is already current, so no new load starts and
    // nothing stays pending.
    EXPECT_EQ(engine::Addressables::loadCount("g-nebula"), 1);
    EXPECT_EQ(RegistSkyBox::loadedSky(), nullptr);
}

TEST_F(SkyBoxTest, ANewSkyReleasesTheOldOne) {
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-nebula"));
    world.h.Step(2);
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-ring"));
    world.h.Step(2);
    EXPECT_EQ(Shown(), "Ring");
    // Showing Ring gives back the hold on Nebula, so only one sky asset is held after a change.
    EXPECT_EQ(engine::Addressables::heldCount("g-nebula"), 0);
    EXPECT_EQ(engine::Addressables::heldCount("g-ring"), 1);
}

TEST_F(SkyBoxTest, AnAssetThatIsNoMaterialLeavesNoSkyButBecomesCurrent) {
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-nebula"));
    world.h.Step(2);
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-plain"));
    world.h.Step(2);
    // The old sky does not stay as a fallback. The texture yields no material, so the skybox
    // becomes null, while currentSky moves on to "g-plain" and Nebula is released.
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(Current(), "g-plain");
    EXPECT_EQ(engine::Addressables::heldCount("g-nebula"), 0);
}

TEST_F(SkyBoxTest, ASkyThatDoesNotLoadIsNamedInTheLog) {
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-gone"));
    world.h.Step(2);
    EXPECT_TRUE(world.h.log.Contains("g-gone"));
    EXPECT_EQ(Shown(), "none");
    // A failed load also ends its request; nothing is left pending.
    EXPECT_EQ(RegistSkyBox::loadedSky(), nullptr);
}

// Two requests in flight: only the newer one decides, and only its sky stays held.
TEST_F(SkyBoxTest, AnOvertakenRequestChangesNothingAndReleasesItsAsset) {
    struct Case {
        const char* name;
        int stepsBetween;  // 0: both queued together; 1: the first is loading already
    };
    for (Case c : {Case{"queued together", 0}, Case{"first already loading", 1}}) {
        SCOPED_TRACE(c.name);
        RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-nebula"));
        world.h.Step(c.stepsBetween);
        RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-ring"));
        // Enough steps for both requests to finish in either case, so a late result from the first
        // would show up in the checks below.
        world.h.Step(3);
        EXPECT_EQ(Shown(), "Ring");
        EXPECT_EQ(Current(), "g-ring");
        EXPECT_EQ(RegistSkyBox::loadedSky(), nullptr);
        // The overtaken request must give back whatever it loaded; a leftover hold here would be a
        // leak that Shown and Current cannot reveal.
        EXPECT_EQ(engine::Addressables::heldCount("g-nebula"), 0);
        EXPECT_EQ(engine::Addressables::heldCount("g-ring"), 1);
        // back to a clean start for the next case
        AddressableManager::UnloadAll();
        // Both cases run inside one fixture object, so its constructor does not reset between
        // them. Without this, "g-ring" would still be the current sky when the second case begins.
        RegistSkyBox::ResetState();
        engine::RenderSettings::Reset();
    }
}

// No step passes between the calls, so the second arrives before the first has finished. The newer
// request must still complete, and the two together may leave one hold on the asset, not two.
TEST_F(SkyBoxTest, TheSameSkyAskedTwiceWhileQueuedCompletesTheNewerRequest) {
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-ring"));
    RegistSkyBox::Instance()->LoadAsyncSky(Ref("g-ring"));
    world.h.Step(3);
    EXPECT_EQ(Shown(), "Ring");
    EXPECT_EQ(RegistSkyBox::loadedSky(), nullptr);
    EXPECT_EQ(engine::Addressables::heldCount("g-ring"), 1);
}

}  // namespace
}  // namespace gametest
