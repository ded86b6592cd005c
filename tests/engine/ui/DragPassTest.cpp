// A drag that starts on an item of a scrolling list: an item that takes drags
// only across the list carries itself then, and hands any other drag on to the
// scroll view, which scrolls the whole gesture from the press; an item without
// drag handling scrolls the list as before.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Picks itself up when moved sideways; any other drag belongs to the list.
class SidewaysItem : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "tests.SidewaysItem";
    int begins = 0, drags = 0, ends = 0;
    bool passed = false;
    void OnBeginDrag(engine::PointerEventData& d) override {
        // The direction is judged from the press position, not from the last move, so slow and
        // fast drags are decided alike.
        glm::vec2 moved = d.position - d.pressPosition;
        // A drag of equal parts does not count as vertical, so the item keeps it.
        if (std::abs(moved.y) > std::abs(moved.x)) {
            // The result says whether something above this item took the drag. If it did, the
            // later drag and end events go there, and this item gets neither.
            passed = engine::EventSystem::PassDragToParent(d, this);
            return;
        }
        ++begins;
    }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

}  // namespace

// The macro stands at global scope, which is why the unnamed namespace is closed before it and
// opened again after it.
ENGINE_REFLECT(SidewaysItem) {}

namespace {

// Builds a view 100 high over content 400 high, with one item filling the visible part, so a press
// at (50, 50) lands on the item.
class DragPass : public testing_ui::UiFixture {
protected:
    void SetUp() override {
        view = Box("view", 0, 0, 100, 100);
        content = Rect("content", 0, -300, 100, 400, view->transform());
        // With the pivot at the top left, anchoredPosition.y is the height of the content's top
        // edge. Set to 100 it meets the top of the view, so 100 means not scrolled and a scroll of
        // 60 reads as 160.
        content->pivot = {0, 1};
        content->anchoredPosition = {0, 100};
        item = Box("item", 0, 300, 100, 100, engine::Color::White(), content->transform());
        scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without inertia the list stops where the finger lifts, so the end position can be
        // compared exactly.
        scroll->inertia = false;
        // One frame runs before the first touch so that the finished setup is in place.
        h.Step();
    }
    void DragFrom(glm::vec2 from, glm::vec2 by) {
        h.TouchDown(from);
        h.Step();
        // The movement is split into five equal parts with a frame after each, 12 units at a time
        // for a drag of 60. The drag thus begins partway through the gesture.
        for (int i = 1; i <= 5; ++i) {
            h.TouchMove(from + by * (float(i) / 5));
            h.Step();
        }
        h.TouchUp(from + by);
        h.Step();
    }

    engine::Image* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Image* item = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(DragPass, AnItemHandsADragAlongTheListToTheScrollView) {
    auto* picker = item->sceneObject()->AddComponent<SidewaysItem>();
    DragFrom({50, 50}, {0, 60});
    EXPECT_TRUE(picker->passed);
    // The list must also make up for the movement made before the drag was handed on. If it
    // counted only from then, it would end short of 160.
    EXPECT_NEAR(content->anchoredPosition.y, 160, 0.01f)
        << "the list scrolls the whole gesture from the press";
    EXPECT_EQ(picker->begins, 0);
    EXPECT_EQ(picker->drags, 0) << "later drags go to the scroll view";
    EXPECT_EQ(picker->ends, 0);
}

TEST_F(DragPass, AnItemKeepsADragAcrossTheList) {
    auto* picker = item->sceneObject()->AddComponent<SidewaysItem>();
    // A sideways drag is begun and ended once by the item, and the list does not move.
    DragFrom({50, 50}, {40, 0});
    EXPECT_FALSE(picker->passed);
    EXPECT_EQ(picker->begins, 1);
    EXPECT_GT(picker->drags, 0);
    EXPECT_EQ(picker->ends, 1);
    EXPECT_NEAR(content->anchoredPosition.y, 100, 0.01f) << "the list stays";
}

TEST_F(DragPass, AnItemWithoutDragHandlingScrollsTheList) {
    DragFrom({50, 50}, {0, 60});
    EXPECT_NEAR(content->anchoredPosition.y, 160, 0.01f);
}

TEST_F(DragPass, NothingAboveTakesTheDragWhenNoScrollViewIsThere) {
    // This box is not under the view, so none of its parents scrolls.
    auto* lone = Box("lone", 200, 0, 100, 100)->sceneObject()->AddComponent<SidewaysItem>();
    DragFrom({250, 50}, {0, 60});
    EXPECT_FALSE(lone->passed) << "the item keeps a drag it cannot hand on";
    EXPECT_NEAR(content->anchoredPosition.y, 100, 0.01f);
}

}  // namespace
