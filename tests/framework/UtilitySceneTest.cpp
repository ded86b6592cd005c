// Layers on object trees and the real-time wait of Utility, with the cached
// waits of YieldInstructionCache.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utility.h"
#include "framework/YieldInstructionCache.h"

namespace {

using QXPackage::Utility;
using QXPackage::YieldInstructionCache;

// Only inactive is switched off itself. The object below it is off merely through its parent,
// which is what separates the two ways of changing layers. Objects start on layer 0.
struct Tree {
    engine::SceneObject *root, *child, *inactive, *belowInactive;
    Tree() {
        root = engine::SceneObject::Create("root");
        child = engine::SceneObject::Create("child", root->transform());
        inactive = engine::SceneObject::Create("inactive", root->transform());
        belowInactive = engine::SceneObject::Create("below", inactive->transform());
        inactive->SetActive(false);
    }
};

TEST(UtilityLayers, RecursiveChangeReachesInactiveObjects) {
    engine::testing::Harness h;
    Tree t;
    Utility::ChangeLayersRecursively(t.root->transform(), "UI");
    // The name "UI" resolves to layer 5, and the streamed object name tells which node was missed.
    for (auto* o : {t.root, t.child, t.inactive, t.belowInactive}) EXPECT_EQ(o->layer(), 5) << o->name();
}

TEST(UtilityLayers, ChildrenChangeSkipsInactiveObjectsAndWhatIsBelowThem) {
    engine::testing::Harness h;
    Tree t;
    Utility::SetLayerToChildren(t.root->transform(), "Water");
    // The root changes too, although the method's name speaks only of children.
    EXPECT_EQ(t.root->layer(), 4);
    EXPECT_EQ(t.child->layer(), 4);
    EXPECT_EQ(t.inactive->layer(), 0);
    EXPECT_EQ(t.belowInactive->layer(), 0);
}

TEST(UtilityLayers, AnUnknownLayerNameChangesNothing) {
    engine::testing::Harness h;
    Tree t;
    Utility::ChangeLayersRecursively(t.root->transform(), "NoSuchLayer");
    EXPECT_EQ(t.child->layer(), 0);
    // An unknown name is reported in the log with the name in the message. It does not throw, and
    // the layers stay at 0.
    EXPECT_TRUE(h.log.Contains("NoSuchLayer"));
}

TEST(UtilityScene, FindTopCanvasWalksUpFromTheParent) {
    engine::testing::Harness h;
    auto* canvas = engine::SceneObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* canvasRect = canvas->AddComponent<engine::RectTransform>();
    auto* panel = engine::SceneObject::Create("panel", canvas->transform());
    auto* button = engine::SceneObject::Create("button", panel->transform());
    // The panel between them has no canvas, so the search must go on past it. The result is the
    // RectTransform on the canvas object, not the Canvas component.
    EXPECT_EQ(Utility::FindTopCanvas(button->transform()), canvasRect);
    // The object's own canvas does not count.
    EXPECT_EQ(Utility::FindTopCanvas(canvas->transform()), nullptr);
    auto* loose = engine::SceneObject::Create("loose");
    EXPECT_EQ(Utility::FindTopCanvas(loose->transform()), nullptr);
    EXPECT_FALSE(Utility::IsSceneLoaded("NoSuchScene"));
}

// Runs one real-time wait and records its end in done, so a test can see from outside whether the
// routine has finished. useCache selects between the two sources of the wait, which must behave
// alike.
class Waiter : public engine::Behaviour {
public:
    float seconds = 1.0f;
    bool useCache = false;
    bool done = false;
    engine::Routine Run() {
        if (useCache)
            co_await YieldInstructionCache::WaitForRealSeconds(seconds);
        else
            co_await Utility::WaitForRealSeconds(seconds);
        done = true;
    }
};

TEST(UtilityWaits, RealSecondsIgnoreTheTimeScale) {
    for (bool cached : {false, true}) {
        engine::testing::Harness h(0.1f);
        // With the time scale at 0 a wait on game time would never end, so finishing at all shows
        // that the wait counts real time.
        engine::Time::setTimeScale(0);
        auto* w = engine::SceneObject::Create("w")->AddComponent<Waiter>();
        // The field has to be set before the routine starts, because Run reads it straight away.
        w->useCache = cached;
        w->StartRoutine(w->Run());
        // At 0.1 s a step, nine steps make 0.9 s, short of the one second wait, and two more make
        // 1.1 s. The test avoids checking at exactly ten steps, where rounding of 0.1 could tip
        // the result either way.
        h.Step(9);
        EXPECT_FALSE(w->done) << cached;
        h.Step(2);
        EXPECT_TRUE(w->done) << cached;
        // The time scale is global, so it is set back for the next round and for later tests.
        engine::Time::setTimeScale(1);
    }
}

TEST(UtilityWaits, AZeroWaitEndsAtOnce) {
    engine::testing::Harness h;
    auto* w = engine::SceneObject::Create("w")->AddComponent<Waiter>();
    w->seconds = 0;
    w->StartRoutine(w->Run());
    // There is no Step before this check, so the routine must run to its end inside StartRoutine.
    // A zero wait does not cost a frame.
    EXPECT_TRUE(w->done);
}

TEST(YieldInstructionCache, OneObjectPerDurationAndKind) {
    // Comparing addresses shows that a second request for the same duration returns the same
    // object instead of making a new one.
    EXPECT_EQ(&YieldInstructionCache::WaitForRealSeconds(0.5f),
              &YieldInstructionCache::WaitForRealSeconds(0.5f));
    // The two waits need not be of one type, so their addresses are compared as plain void
    // pointers. Equal durations must still not mix real and scaled time.
    EXPECT_NE(static_cast<const void*>(&YieldInstructionCache::WaitForRealSeconds(0.5f)),
              static_cast<const void*>(&YieldInstructionCache::WaitForSeconds(0.5f)));
    EXPECT_NE(&YieldInstructionCache::WaitForSeconds(0.5f), &YieldInstructionCache::WaitForSeconds(0.25f));
    EXPECT_EQ(YieldInstructionCache::WaitForSeconds(0.25f).kind(), engine::WaitKind::Seconds);
}

}  // namespace
