/*
 * Checks how two kinds of single-instance components find the instance they hand out. The first
 * kind registers itself when the component is created, falls back to a search of the scene on
 * first use and creates nothing; the second makes its own object when none exists. In both, a
 * newer component replaces the registered one. Each test sets up its own world first and runs a
 * frame after a destruction before it asks for the instance again.
 */
#include <gtest/gtest.h>

#include "FrameworkWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Singleton.h"
#include "framework/SingletonInst.h"

namespace fwtest {

// Keeps the inherited Awake, so adding the component to an active object is enough to register it.
class SceneService : public QXPackage::Singleton<SceneService> {
public:
    static constexpr std::string_view ClassName = "FwTest.SceneService";
};

// Skips the registration step, so that only the lookup on first use finds it.
class LateService : public QXPackage::Singleton<LateService> {
public:
    static constexpr std::string_view ClassName = "FwTest.LateService";
    void Awake() override {}
};

class OnDemand : public QXPackage::SingletonInst<OnDemand> {
public:
    static constexpr std::string_view ClassName = "FwTest.OnDemand";
};

ENGINE_REFLECT(SceneService) {}
ENGINE_REFLECT(LateService) {}
ENGINE_REFLECT(OnDemand) {}

TEST(Singleton, RegistersOnCreationAndTheNewestReplacesTheOld) {
    FrameworkWorld world;
    // Counted after the world is set up, so that whatever the world itself brings along does not
    // disturb the comparison below.
    size_t objects = engine::Runtime::Get().objectCount();
    auto* a = engine::SceneObject::Create("a")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), a);
    auto* b = engine::SceneObject::Create("b")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), b);
    // Exactly the two objects made here were added: the older service stays alive beside the newer
    // one, and asking for the instance made no object.
    EXPECT_EQ(engine::Runtime::Get().objectCount(), objects + 2);
    // Once the registered one is gone, none is handed out, although another lives.
    engine::Destroy(b->sceneObject());
    // Destroy only asks for the destruction; it is carried out during the frame, so the lookup has
    // to wait for one.
    world.h.Step();
    EXPECT_EQ(SceneService::Instance(), nullptr);
    auto* c = engine::SceneObject::Create("c")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), c);
}

TEST(Singleton, TheFirstUseLooksInTheSceneAndCreatesNothing) {
    FrameworkWorld world;
    size_t objects = engine::Runtime::Get().objectCount();
    EXPECT_EQ(LateService::Instance(), nullptr);
    EXPECT_EQ(engine::Runtime::Get().objectCount(), objects);
    auto* inactive = engine::SceneObject::Create("off");
    inactive->SetActive(false);
    inactive->AddComponent<LateService>();
    // The search passes over components on inactive objects. Finding nothing is not remembered as
    // a final answer, because the next lookup searches again and returns the live one.
    EXPECT_EQ(LateService::Instance(), nullptr);
    auto* live = engine::SceneObject::Create("on")->AddComponent<LateService>();
    EXPECT_EQ(LateService::Instance(), live);
}

TEST(SingletonInst, MakesOneObjectOnDemandAndAgainAfterDestruction) {
    FrameworkWorld world;
    auto* first = OnDemand::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(OnDemand::Instance(), first);
    EXPECT_EQ(first->sceneObject()->name(), "obj");
    // Two calls to Instance() have been made by now, and they share one component.
    EXPECT_EQ(engine::FindObjectsOfType<OnDemand>().size(), 1u);
    engine::Destroy(first->sceneObject());
    world.h.Step();
    auto* second = OnDemand::Instance();
    // The new pointer is not compared with the old one: the freed memory may be given out again,
    // so equal addresses would prove nothing.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<OnDemand>().size(), 1u);
    // A component created in the scene registers itself and is handed out.
    auto* placed = engine::SceneObject::Create("placed")->AddComponent<OnDemand>();
    EXPECT_EQ(OnDemand::Instance(), placed);
}

}  // namespace fwtest
