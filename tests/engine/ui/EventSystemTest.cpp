// The order of pointer events, the drag threshold, clicks that a drag cancels,
// a window's quick mouse strokes, and which graphic a pointer hits (canvas
// order, siblings, masks, canvas groups, raycast targets).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/WindowMouse.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using testing_ui::UiFixture;
using Events = std::vector<std::string>;

Events g_events;

class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler {
public:
    std::string tag;
    void Log(const char* what) { g_events.push_back(tag + "." + what); }
    void OnPointerDown(engine::PointerEventData&) override { Log("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Log("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Log("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Log("begin"); }
    void OnDrag(engine::PointerEventData&) override { Log("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Log("end"); }
    void OnDrop(engine::PointerEventData&) override { Log("drop"); }
};

class EventSystemTest : public UiFixture {
protected:
    EventSystemTest() { g_events.clear(); }
    Recorder* Target(const std::string& tag, float x, float y, float w, float hgt,
                     engine::Transform* parent = nullptr) {
        auto* img = Box(tag, x, y, w, hgt, engine::Color::White(), parent);
        auto* r = img->sceneObject()->AddComponent<Recorder>();
        r->tag = tag;
        return r;
    }
};

TEST_F(EventSystemTest, TapGivesDownUpClickInOrder) {
    Target("a", 0, 0, 100, 100);
    h.Touch({50, 50});
    EXPECT_EQ(g_events, (Events{"a.down", "a.up", "a.click"}));
}

TEST_F(EventSystemTest, DragBeginsOnlyBeyondTheThresholdAndCancelsTheClick) {
    Target("a", 0, 0, 100, 100);
    Target("b", 200, 0, 100, 100);
    h.TouchDown({50, 50});
    h.Step();
    h.TouchMove({59, 50});  // 9 px: still a tap
    h.Step();
    EXPECT_EQ(g_events, (Events{"a.down"}));
    h.TouchMove({60, 50});  // 10 px: the default threshold
    h.Step();
    EXPECT_EQ(g_events, (Events{"a.down", "a.begin", "a.drag"}));
    h.TouchMove({250, 50});
    h.Step();
    h.TouchUp({250, 50});
    h.Step();
    // The drop reaches the target under the pointer before the dragged object hears the end.
    EXPECT_EQ(g_events, (Events{"a.down", "a.begin", "a.drag", "a.drag", "b.drop", "a.end", "a.up"}));
}

TEST_F(EventSystemTest, SmallMoveStillClicksAndThresholdComesFromTheEventSystem) {
    Target("a", 0, 0, 100, 100);
    h.Drag({50, 50}, {58, 50}, 4);
    EXPECT_EQ(g_events, (Events{"a.down", "a.up", "a.click"}));
    g_events.clear();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>()->pixelDragThreshold = 40;
    h.Drag({50, 50}, {85, 50}, 4);
    EXPECT_EQ(g_events, (Events{"a.down", "a.up", "a.click"}));
}

// A window reports a quick stroke as many motions within one frame, the first
// ones in the frame of the press. The press is still where the button went
// down, and the drag sees every motion: a stroke from a onto b drags a and
// drops on b however the motions fall into frames, and never clicks b.
TEST_F(EventSystemTest, AWindowsMouseStrokeIsFollowedFromThePressWhateverMotionsShareAFrame) {
    struct Case {
        int motions, perFrame;
        int drags;  // the motions from the one that passes the 10-pixel threshold on
    };
    for (Case c : {Case{10, 1, 10}, Case{10, 3, 10}, Case{10, 10, 10}, Case{40, 40, 39}}) {
        SCOPED_TRACE(testing::Message() << c.motions << " motions, " << c.perFrame << " a frame");
        g_events.clear();
        auto* a = Target("a", 0, 0, 100, 100);
        auto* b = Target("b", 200, 0, 100, 100);
        engine::testing::WindowMouse mouse(h);
        mouse.Stroke({50, 50}, {250, 50}, c.motions, c.perFrame);
        Events drags(size_t(c.drags), "a.drag");
        Events expected = {"a.down", "a.begin"};
        expected.insert(expected.end(), drags.begin(), drags.end());
        expected.insert(expected.end(), {"b.drop", "a.end", "a.up"});
        EXPECT_EQ(g_events, expected);
        engine::DestroyImmediate(a->sceneObject());
        engine::DestroyImmediate(b->sceneObject());
        h.Step();
    }
}

// Each drag call carries its own motion: positions in the order the window
// reported them and deltas that add up to the stroke.
TEST_F(EventSystemTest, DragCallsOfOneFrameCarryEachMotionInTurn) {
    struct Tracer : Recorder {
        std::vector<glm::vec2> positions, deltas;
        glm::vec2 press{0};
        void OnBeginDrag(engine::PointerEventData& d) override { press = d.pressPosition; }
        void OnDrag(engine::PointerEventData& d) override {
            positions.push_back(d.position);
            deltas.push_back(d.delta);
        }
    };
    auto* img = Box("t", 0, 0, 300, 100);
    auto* t = img->sceneObject()->AddComponent<Tracer>();
    engine::testing::WindowMouse mouse(h);
    mouse.Down({20, 50});
    mouse.Move({40, 50});
    mouse.Move({60, 55});
    mouse.Move({90, 60});
    mouse.Frame();
    EXPECT_EQ(t->press, glm::vec2(20, 50));
    EXPECT_EQ(t->positions, (std::vector<glm::vec2>{{40, 50}, {60, 55}, {90, 60}}));
    EXPECT_EQ(t->deltas, (std::vector<glm::vec2>{{20, 0}, {20, 5}, {30, 5}}));
    mouse.Up({90, 60});
    mouse.Frame();
}

TEST_F(EventSystemTest, CancelledTouchClicksNothing) {
    Target("a", 0, 0, 100, 100);
    h.TouchDown({50, 50});
    h.Step();
    engine::Input::QueueCancelAll();
    h.Step();
    EXPECT_EQ(g_events, (Events{"a.down", "a.up"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereGivesNoClick) {
    Target("a", 0, 0, 100, 100);
    auto* blank = Box("blank", 200, 0, 100, 100);
    (void)blank;
    h.TouchDown({50, 50});
    h.Step();
    h.TouchUp({250, 50});  // a sudden jump in the frame of the release
    h.Step();
    EXPECT_EQ(g_events, (Events{"a.down", "a.begin", "a.drag", "a.end", "a.up"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestParentThatTakesThem) {
    auto* parent = Target("parent", 0, 0, 200, 200);
    auto* child = Box("child", 10, 10, 50, 50, engine::Color::White(), parent->transform());
    (void)child;
    h.Touch({20, 20});
    EXPECT_EQ(g_events, (Events{"parent.down", "parent.up", "parent.click"}));
}

TEST_F(EventSystemTest, HitsFollowCanvasOrderSiblingsMasksGroupsAndTargets) {
    Box("under", 0, 0, 100, 100);
    auto* over = Box("over", 0, 0, 100, 100);
    auto hit = [&](glm::vec2 p) {
        auto hits = engine::EventSystem::RaycastAll(p);
        return hits.empty() ? std::string("none") : hits.front().gameObject->name();
    };
    EXPECT_EQ(hit({50, 50}), "over");  // the later sibling is drawn on top
    over->raycastTarget = false;
    EXPECT_EQ(hit({50, 50}), "under");
    over->raycastTarget = true;
    over->sceneObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(hit({50, 50}), "under");

    // A second canvas above the first.
    auto* top = engine::SceneObject::Create("Top");
    auto* topCanvas = top->AddComponent<engine::Canvas>();
    topCanvas->referenceResolution = {0, 0};
    topCanvas->sortingOrder = 5;
    top->AddComponent<engine::RectTransform>();
    Box("popup", 0, 0, 60, 60, engine::Color::White(), top->transform());
    EXPECT_EQ(hit({30, 30}), "popup");
    topCanvas->sortingOrder = -5;
    EXPECT_EQ(hit({30, 30}), "under");

    // A mask hides what lies outside it from pointers as well as from view.
    auto* view = Box("view", 200, 0, 50, 50);
    view->sceneObject()->AddComponent<engine::Mask>();
    Box("content", 0, 0, 100, 100, engine::Color::White(), view->transform());
    EXPECT_EQ(hit({210, 10}), "content");
    EXPECT_EQ(hit({280, 80}), "none");
    engine::Input::QueueMouseMove({380, 280});
    h.Step();
    EXPECT_FALSE(engine::EventSystem::IsPointerOverGameObject());
    engine::Input::QueueMouseMove({20, 20});
    h.Step();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    auto* img = Box("button", 0, 0, 100, 100);
    auto* button = img->sceneObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    h.Touch({50, 50});
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    h.Touch({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->transitionTint, button->disabledColor);
    button->interactable = true;
    img->sceneObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
    h.Touch({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressedButtonIsTintedUntilRelease) {
    auto* img = Box("button", 0, 0, 100, 100);
    auto* button = img->sceneObject()->AddComponent<engine::Button>();
    h.TouchDown({50, 50});
    h.Step();
    EXPECT_EQ(img->transitionTint, button->pressedColor);
    h.TouchUp({50, 50});
    h.Step();
    EXPECT_EQ(img->transitionTint, button->normalColor);
}

TEST_F(EventSystemTest, WorldRaycasterGetsWhatTheUiLeaves) {
    auto* world = engine::SceneObject::Create("ship");
    auto* r = world->AddComponent<Recorder>();
    r->tag = "ship";
    engine::EventSystem::SetWorldRaycaster([&](glm::vec2) {
        engine::RaycastResult hit;
        hit.gameObject = world;
        return std::optional<engine::RaycastResult>(hit);
    });
    Box("panel", 0, 0, 100, 100);
    h.Touch({300, 200});
    h.Touch({50, 50});
    engine::EventSystem::SetWorldRaycaster(nullptr);
    EXPECT_EQ(g_events, (Events{"ship.down", "ship.up", "ship.click"}));
}

}  // namespace
