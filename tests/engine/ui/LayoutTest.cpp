// Layout groups and size fitters in the layout phase: rows and columns with
// padding, spacing, alignment, child control and expansion; grids; content
// that grows with its children or its label; canvas scaling.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Each test builds a small tree under the fixture's canvas and reads world rectangles. A change to
// a group, a grid or a fitter must be followed by h.Step() before the check, because the layout
// runs in that step.
class LayoutTest : public testing_ui::UiFixture {
protected:
    // The y given is the bottom edge and grows upwards, so a row further down a column has a
    // smaller y. The object's name is added to a failure, since one test checks several
    // rectangles.
    static void ExpectRect(const engine::RectTransform* rt, float x, float y, float w, float hgt) {
        engine::Rect r = rt->WorldRect();
        EXPECT_NEAR(r.x, x, 0.01f) << rt->sceneObject()->name();
        EXPECT_NEAR(r.y, y, 0.01f) << rt->sceneObject()->name();
        EXPECT_NEAR(r.width, w, 0.01f) << rt->sceneObject()->name();
        EXPECT_NEAR(r.height, hgt, 0.01f) << rt->sceneObject()->name();
    }
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    auto* list = Rect("list", 0, 0, 200, 300);
    auto* group = list->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The result pins the order of the values: 10 at the left and right, 20 at the top and 0 at
    // the bottom.
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    // Without this the spare height would be shared among the rows, and the heights of 40 and 60
    // checked below would not hold.
    group->childForceExpandHeight = false;
    group->childControlWidth = true;
    auto* a = Rect("a", 0, 0, 50, 40, list->transform());
    auto* b = Rect("b", 0, 0, 50, 60, list->transform());
    auto* hidden = Rect("hidden", 0, 0, 50, 60, list->transform());
    hidden->sceneObject()->SetActive(false);
    h.Step();
    // Width controlled and expanded to 200 - 20; heights kept; from y = 300 - 20 downwards.
    ExpectRect(a, 10, 240, 180, 40);
    // The first row ends at 240; 5 of spacing and 60 of height below it give 240 - 5 - 60 = 175.
    ExpectRect(b, 10, 175, 180, 60);
}

TEST_F(LayoutTest, HorizontalGroupAlignsOrExpands) {
    auto* row = Rect("row", 0, 0, 300, 100);
    auto* group = row->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // Right also centres vertically: the children take 150 of 300 units, so the first starts at x
    // = 150, and (100 - 20) / 2 puts both at y = 40.
    group->childAlignment = engine::TextAlign::Right;
    auto* a = Rect("a", 0, 0, 50, 20, row->transform());
    auto* b = Rect("b", 0, 0, 100, 20, row->transform());
    h.Step();
    ExpectRect(a, 150, 40, 50, 20);
    ExpectRect(b, 200, 40, 100, 20);
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    h.Step();
    // 150 spare units shared: each child grows by 75.
    ExpectRect(a, 0, 40, 125, 20);
    ExpectRect(b, 125, 40, 175, 20);
}

TEST_F(LayoutTest, GridFillsRowsAndFitterGrowsTheContent) {
    auto* content = Rect("content", 0, 300, 230, 0);
    // The pivot at the top left pins the top edge at y = 300, so the fitter's growth moves only
    // the bottom edge.
    content->pivot = {0, 1};
    auto* grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    auto* fitter = content->sceneObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Rect("cell" + std::to_string(i), 0, 0, 1, 1, content->transform()));
    h.Step();
    // The shape is columns, then rows. Two cells need 100 + 10 + 100 = 210 of the 230 units and a
    // third would need 320, so five cells take three rows.
    EXPECT_EQ(grid->GridShape(), glm::ivec2(2, 3));
    // Three rows of 50 with two gaps of 10 make 170.
    ExpectRect(content, 0, 300 - 170, 230, 170);
    ExpectRect(cells[0], 0, 250, 100, 50);
    ExpectRect(cells[1], 110, 250, 100, 50);
    ExpectRect(cells[4], 0, 130, 100, 50);
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    h.Step();
    // A fixed count overrides what fits: the third cell reaches x = 320 although the content stays
    // 230 wide, as only its height is fitted. Two rows then need 110.
    ExpectRect(cells[2], 220, 250, 100, 50);
    ExpectRect(content, 0, 300 - 110, 230, 110);
}

TEST_F(LayoutTest, FitterSizesALabelToItsText) {
    auto* rt = Rect("label", 0, 0, 10, 10);
    auto* text = rt->sceneObject()->AddComponent<engine::Text>();
    text->fontSize = 30;
    // With wrapping on, the label's initial width of 10 could break the word; off, the single line
    // alone decides the width.
    text->wordWrapping = false;
    text->text = "Victorious";
    auto* fitter = rt->sceneObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    fitter->verticalFit = engine::FitMode::PreferredSize;
    h.Step();
    EXPECT_NEAR(rt->WorldRect().width, text->preferredWidth(), 0.01f);
    EXPECT_GT(rt->WorldRect().width, 100);
    float oneLine = rt->WorldRect().height;
    text->text = "Victorious\nDefeated";
    h.Step();
    EXPECT_NEAR(rt->WorldRect().height, oneLine * 2, 1);
}

TEST_F(LayoutTest, CanvasScalesFromItsReferenceResolution) {
    canvas->referenceResolution = {800, 600};  // the screen is 400x300: half size
    auto* r = Rect("r", 100, 100, 200, 100);
    h.Step();
    ExpectRect(r, 50, 50, 100, 50);
    // Width now asks for a scale of 400 / 800 = 0.5 and height for 300 / 300 = 1, so the result
    // shows which one is used.
    canvas->referenceResolution = {800, 300};
    canvas->matchWidthOrHeight = 1;  // match the height: one unit per pixel
    // No step comes before this check: the world rectangle follows the canvas's scale as soon as
    // it is read.
    ExpectRect(r, 100, 100, 200, 100);
}

}  // namespace
