// A canvas whose layout inputs have not changed since a layout that itself
// changed nothing is not laid out again; any change to what the layout reads
// (a row's size or active flag, a group's setting, a label's text under a size
// fitter, a row moved by hand, a new row, the screen) lays it out in that same
// frame, with the result a full layout gives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class LayoutDirtyTest : public testing_ui::UiFixture {
protected:
    // A column of three rows (40, 30 and a label sized by a fitter) at the canvas's
    // bottom left, 100 units high; a second canvas with a column of its own.
    LayoutDirtyTest() {
        list = Rect("list", 0, 0, 100, 100);
        group = list->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        group->childControlHeight = false;
        a = Rect("a", 0, 0, 50, 40, list->transform());
        b = Rect("b", 0, 0, 50, 30, list->transform());
        auto* c = Rect("c", 0, 0, 50, 10, list->transform());
        label = c->sceneObject()->AddComponent<engine::Text>();
        label->text = "one";
        label->fontSize = 12;
        auto* fitter = c->sceneObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->verticalFit = engine::FitMode::PreferredSize;
        auto* root = engine::SceneObject::Create("other");
        other = root->AddComponent<engine::Canvas>();
        other->referenceResolution = {0, 0};
        other->sortingOrder = 1;
        root->AddComponent<engine::RectTransform>();
        auto* otherList = Rect("list", 0, 0, 100, 100, root->transform());
        otherList->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        Rect("row", 0, 0, 50, 40, otherList->transform());
    }
    // The top edge of a row, from the column's bottom.
    static float Top(const engine::RectTransform* rt) {
        engine::Rect r = rt->WorldRect();
        return r.y + r.height;
    }

    engine::RectTransform *list = nullptr, *a = nullptr, *b = nullptr;
    engine::VerticalLayoutGroup* group = nullptr;
    engine::Text* label = nullptr;
    engine::Canvas* other = nullptr;
};

TEST_F(LayoutDirtyTest, AnUnchangedCanvasIsNotLaidOutAndAChangedOneIsAtOnce) {
    // The first layout moves the rows; the second finds nothing to move, and from then on
    // neither canvas is laid out.
    h.Step(3);
    EXPECT_EQ(engine::UiLayout::laidOutLastFrame(), 0);
    ASSERT_NEAR(Top(b), 60, 0.01f) << "under the 40-unit row";

    struct Case {
        const char* what;
        std::function<void()> change;
        float top;  // b's top edge after the change
    } cases[] = {
        // One after the other: each case starts from the one before.
        {"the first row's height", [&] { a->sizeDelta.y = 20; }, 80},
        {"the group's spacing", [&] { group->spacing = 7; }, 73},
        {"the group's padding", [&] { group->padding.top = 5; }, 68},
        {"the row moved by hand",
         [&] {
             b->anchoredPosition = {30, -200};
         },
         68},
        {"a new row at the top",
         [&] { Rect("new", 0, 0, 50, 25, list->transform())->transform()->SetSiblingIndex(0); }, 36},
        {"the first row's active flag", [&] { a->sceneObject()->SetActive(false); }, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        h.Step();
        EXPECT_EQ(engine::UiLayout::laidOutLastFrame(), 1) << "only the changed canvas";
        EXPECT_NEAR(Top(b), c.top, 0.01f);
        h.Step(2);
        EXPECT_EQ(engine::UiLayout::laidOutLastFrame(), 0);
        EXPECT_NEAR(Top(b), c.top, 0.01f);
    }
}

TEST_F(LayoutDirtyTest, ALabelsTextAndTheScreenSizeAreLayoutInputs) {
    h.Step(3);
    const float oneLine = label->GetComponent<engine::RectTransform>()->sizeDelta.y;
    label->text = "one\ntwo\nthree";
    h.Step();
    EXPECT_EQ(engine::UiLayout::laidOutLastFrame(), 1);
    EXPECT_GT(label->GetComponent<engine::RectTransform>()->sizeDelta.y, oneLine * 2);

    h.Step(2);
    ASSERT_EQ(engine::UiLayout::laidOutLastFrame(), 0);
    engine::Application::SetScreen(W + 100, H, 96);
    h.Step();
    EXPECT_EQ(engine::UiLayout::laidOutLastFrame(), 2) << "both canvases span the screen";
}

}  // namespace
