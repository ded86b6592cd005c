// The recycling lists: which rows have live cells after initialising, scrolling
// either way and jumping, how cells are reused, centring of short lists, the
// range of ScrollToIndex and the select mark.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIScrollListHorizontal.h"
#include "framework/ui/UIScrollListVertical.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using QXPackage::IScrollCell;
using QXPackage::UIScrollListHorizontal;
using QXPackage::UIScrollListVertical;

class ListCell : public engine::Component, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "tests.ListCell";
    int index = -1;
};

// Items of a fixed size (or of the heights given); records every call.
class Source : public QXPackage::IScrollDataSource {
public:
    int count = 0;
    glm::vec2 size{100, 50};
    std::vector<float> heights;  // per item when not empty (not fixed)
    int selected = -1;
    engine::RectTransform* mark = nullptr;
    int added = 0, removed = 0;

    int GetItemCount() override { return count; }
    void AddCell(IScrollCell* cell, int index) override {
        ++added;
        static_cast<ListCell*>(cell)->index = index;
    }
    void RemoveCell(IScrollCell* cell) override {
        ++removed;
        static_cast<ListCell*>(cell)->index = -1;
    }
    glm::vec2 GetCellSize(int index) override {
        if (heights.empty()) return size;
        if (index < 0 || index >= int(heights.size())) return size;
        return {size.x, heights[size_t(index)]};
    }
    bool IsFixedCellSize() override { return heights.empty(); }
    void CellSelected(IScrollCell*) override {}
    int GetSelectedCellIndex() override { return selected; }
    engine::RectTransform* GetSelectMark() override { return mark; }
};

// A 200x300 viewport with its content anchored at the top left; cells of
// 100x50 with a gap of 10 after every row: rows start every 60 units.
class ScrollList : public testing_ui::UiFixture {
protected:
    ScrollList() {
        view = Rect("view", 0, 0, 200, 300);
        scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        content = Rect("content", 0, 0, 200, 0, view->transform());
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->anchoredPosition = {0, 0};
        scroll->content = content;
        scroll->horizontal = false;
        auto* tpl = engine::SceneObject::Create("Cell");
        auto* rt = tpl->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = {100, 50};
        tpl->AddComponent<ListCell>();
        tpl->SetActive(false);
        cellTemplate = tpl;
        list._scrollRect = scroll;
        list._cellTemplate = tpl;
        list._spacing = {0, 10};
        list.SetDataSource(&src);
    }

    // The item indexes of the live cells, in cache order.
    std::vector<int> Live() const {
        std::vector<int> out;
        for (auto& c : list.cellCache()) out.push_back(c._index);
        return out;
    }
    static std::vector<int> Seq(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
    int Instances() const { return content->transform()->childCount(); }
    void ScrollTo(float y) {
        content->anchoredPosition.y = y;
        scroll->onValueChanged.Invoke({0, 0});
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::SceneObject* cellTemplate = nullptr;
    Source src;
    UIScrollListVertical list;
};

TEST_F(ScrollList, EmptySourceShowsTheMarkAndOnlyTheMargins) {
    auto* mark = engine::SceneObject::Create("none", canvas->transform());
    mark->SetActive(false);
    list._noItemMark = mark;
    list._margin = {20, 30};
    list.Initialize();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FLOAT_EQ(content->CanvasRect().height, 50);
    EXPECT_TRUE(list.cellCache().empty());
    ScrollTo(40);
    EXPECT_TRUE(list.cellCache().empty());
    EXPECT_EQ(Instances(), 0);
    src.count = 3;
    list.Initialize();
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(ScrollList, GridOfThreeWithSevenItemsHasThreeRows) {
    list._gridCount = 3;
    src.count = 7;
    list.Initialize();
    EXPECT_FLOAT_EQ(content->CanvasRect().height, 3 * 60);
    ASSERT_EQ(Live(), Seq(0, 6));
    // The last row holds one cell, at the start of the row.
    auto* last = list.cellCache().back()._rect.get();
    EXPECT_EQ(last->anchoredPosition, glm::vec2(0, -120));
    EXPECT_EQ(list.cellCache()[4]._rect->anchoredPosition, glm::vec2(100, -60));
}

TEST_F(ScrollList, ScrollingOneRowEitherWayRecyclesOneRowAndReusesItsCell) {
    src.count = 100;
    list.Initialize();
    // Rows at 0, -60 ... -300 touch the 300-unit viewport (the last one at its edge).
    ASSERT_EQ(Live(), Seq(0, 5));
    int instances = Instances();
    int added = src.added;
    ScrollTo(60);
    EXPECT_EQ(Live(), Seq(1, 6));
    EXPECT_EQ(src.removed, 1);
    EXPECT_EQ(src.added, added + 1);
    EXPECT_EQ(Instances(), instances);
    EXPECT_EQ(list.cellCache().back()._rect->anchoredPosition, glm::vec2(0, -360));
    EXPECT_EQ(list.cellPool().size(), 0u);
    // And back up: the bottom row goes, the top row returns at the front.
    ScrollTo(0);
    EXPECT_EQ(Live(), Seq(0, 5));
    EXPECT_EQ(src.removed, 2);
    EXPECT_EQ(Instances(), instances);
    EXPECT_EQ(list.cellCache().front()._rect->anchoredPosition, glm::vec2(0, 0));
    // A recycled cell is parked far off to the side.
    ScrollTo(130);
    EXPECT_EQ(Live(), Seq(2, 7));
    EXPECT_EQ(list.cellPool().size(), 0u);
    ScrollTo(0);
    ASSERT_EQ(list.cellPool().size(), 0u);
    ScrollTo(70);
    EXPECT_EQ(Live(), Seq(1, 6));
}

TEST_F(ScrollList, VariableHeightsWalkBackwardByThePreviousRow) {
    src.count = 40;
    for (int i = 0; i < 40; ++i) src.heights.push_back(i % 2 ? 90.0f : 30.0f);
    list.Initialize();
    // Tops: 0, -40, -140, -180, -280, -320.
    ASSERT_EQ(Live(), Seq(0, 4));
    ScrollTo(150);  // rows 2..6 meet the band from 150 down to 450
    EXPECT_EQ(Live(), Seq(2, 6));
    ScrollTo(0);
    EXPECT_EQ(Live(), Seq(0, 4));
    EXPECT_EQ(list.cellCache()[1]._rect->anchoredPosition.y, -40);
}

TEST_F(ScrollList, ScrollToIndexJumpsRecyclesEverythingAndStaysInRange) {
    src.count = 100;
    list.Initialize();
    int instances = Instances();
    list.ScrollToIndex(99);
    float height = 100 * 60;
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, height - 300);
    EXPECT_EQ(Live(), Seq(95, 99));
    EXPECT_EQ(Instances(), instances);  // the pool served the new rows
    list.ScrollToIndex(50);
    // Row 50's centre (3000 + 25) at the viewport's centre.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 3025 - 150);
    EXPECT_EQ(list.FindCellInCache(50) != nullptr, true);
    EXPECT_EQ(list.FindCellInCache(10), nullptr);
    list.ScrollToIndex(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    EXPECT_EQ(Live(), Seq(0, 5));
    EXPECT_EQ(scroll->velocity, glm::vec2(0));
}

TEST_F(ScrollList, ShortContentScrollsToItsNegativeEnd) {
    src.count = 3;  // 180 units in a 300-unit viewport
    list.Initialize();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    list.ScrollToIndex(2);  // target 120 + 25 - 150 < 0 becomes 0
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    src.size = {100, 200};
    src.count = 3;
    list._spacing = {0, 0};
    list.Initialize();  // 600 units
    list.ScrollToIndex(2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300);
    src.size = {100, 50};
    src.count = 5;
    list.Initialize();  // 250 units: a non-negative target ends at 250 - 300
    list.ScrollToIndex(4);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 250 - 300);
}

TEST_F(ScrollList, FewItemsAreCentred) {
    list._centerAlignInFewItem = 3;
    struct Case {
        int count;
        float pivotY;
        float y;
    };
    for (Case c : {Case{3, 0.5f, -150}, Case{4, 1.0f, 0}}) {
        SCOPED_TRACE(c.count);
        src.count = c.count;
        list.Initialize();
        EXPECT_FLOAT_EQ(content->pivot.y, c.pivotY);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.y);
        EXPECT_EQ(int(list.cellCache().size()), c.count);
    }
}

TEST_F(ScrollList, SelectMarkFollowsTheSpawnAndStaysOnRecycle) {
    auto* mark = Rect("mark", 0, 0, 100, 50, content->transform());
    src.mark = mark;
    src.selected = 2;
    src.count = 50;
    list.Initialize();
    EXPECT_EQ(mark->anchoredPosition, glm::vec2(0, -120));
    ScrollTo(600);  // row 2 recycled
    EXPECT_EQ(list.FindCellInCache(2), nullptr);
    EXPECT_EQ(mark->anchoredPosition, glm::vec2(0, -120));
}

TEST_F(ScrollList, ClipWithDisableDeactivatesAndSiblingOrderFollowsItems) {
    list._clipWithDisable = true;
    list._controlSiblingIndex = true;
    src.count = 30;
    list.Initialize();
    ScrollTo(55);  // row 0 leaves, nothing enters
    ASSERT_EQ(Live(), Seq(1, 5));
    ASSERT_EQ(list.cellPool().size(), 1u);
    EXPECT_FALSE(list.cellPool()[0]->sceneObject()->activeSelf());
    ScrollTo(0);  // row 0 comes back at the front, as the first sibling
    std::vector<int> order;
    auto* t = content->transform();
    for (int i = 0; i < t->childCount(); ++i)
        order.push_back(t->GetChild(i)->sceneObject()->GetComponent<ListCell>()->index);
    EXPECT_EQ(order, Seq(0, 5));
}

TEST_F(ScrollList, GridBelowOneIsClampedWithALogLine) {
    list._gridCount = 0;
    src.count = 4;
    list.Initialize();
    EXPECT_EQ(list._gridCount, 1);
    EXPECT_TRUE(h.log.Contains("_gridCount 0"));
    EXPECT_EQ(Live(), Seq(0, 3));
}

TEST_F(ScrollList, DragWithInertiaKeepsTheLiveRowsOnScreen) {
    view->sceneObject()->AddComponent<engine::Image>();  // the viewport catches the drag
    src.count = 200;
    list.Initialize();
    h.Step();
    h.TouchDown({100, 20});
    h.Step();
    for (int i = 1; i <= 5; ++i) {
        h.TouchMove({100, 20 + 40.0f * float(i)});
        h.Step();
    }
    h.TouchUp({100, 220});
    h.Step();
    float released = content->anchoredPosition.y;
    h.StepSeconds(0.3f);
    EXPECT_GT(content->anchoredPosition.y, released);
    int first = int(std::ceil((content->anchoredPosition.y - 50) / 60));
    ASSERT_FALSE(list.cellCache().empty());
    EXPECT_EQ(list.cellCache().front()._index, first);
    EXPECT_LE(list.cellCache().size(), 7u);
}

// A 300-unit-wide viewport over columns of 100x50 cells, gap 20.
class HorizontalList : public ScrollList {
protected:
    HorizontalList() {
        view->sizeDelta = {300, 200};
        content->sizeDelta = {0, 200};
        scroll->horizontal = true;
        scroll->vertical = false;
        hlist._scrollRect = scroll;
        hlist._cellTemplate = cellTemplate;
        hlist._spacing = {20, 0};
        hlist.SetDataSource(&src);
    }
    std::vector<int> HLive() const {
        std::vector<int> out;
        for (auto& c : hlist.cellCache()) out.push_back(c._index);
        return out;
    }
    UIScrollListHorizontal hlist;
};

TEST_F(HorizontalList, ColumnsRecycleBothWaysAndReinitialiseAtTheFarEnd) {
    src.count = 20;  // 20 x 120 = 2400 units
    hlist.Initialize();
    // Columns at 0, 120, 240 start inside; 360 does not (the right edge is strict).
    ASSERT_EQ(HLive(), Seq(0, 2));
    content->anchoredPosition.x = -120;
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(HLive(), Seq(1, 3));
    content->anchoredPosition.x = 0;
    scroll->onValueChanged.Invoke({0, 0});
    EXPECT_EQ(HLive(), Seq(0, 2));
    hlist.ScrollToIndex(19);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 300 - 2400);
    EXPECT_EQ(HLive(), Seq(17, 19));
    // Scrolled past the end, a refresh brings it back to the far end.
    content->anchoredPosition.x = -5000;
    hlist.Initialize();
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 300 - 2400);
    hlist.ScrollToIndex(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(HorizontalList, GridCellsStackDownInAColumn) {
    hlist._gridCount = 2;
    hlist._spacing = {20, 5};
    src.count = 3;
    hlist.Initialize();
    ASSERT_EQ(HLive(), Seq(0, 2));
    EXPECT_EQ(hlist.cellCache()[1]._rect->anchoredPosition, glm::vec2(0, -55));
    EXPECT_EQ(hlist.cellCache()[2]._rect->anchoredPosition, glm::vec2(120, 0));
    EXPECT_FLOAT_EQ(content->CanvasRect().width, 240);
}

}  // namespace

ENGINE_REFLECT(ListCell) {}
