// The root canvases as the layout, drawing and pointer passes find them: a
// canvas enabled mid-frame is laid out in that same frame, one disabled leaves
// the layout at once, roots come in sorting order and then in scene order,
// nested canvases are not roots, and a canvas with no layout group or size
// fitter costs the layout pass nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Runs a function in its Update, the way game code changes menus mid-frame.
class OnUpdate : public engine::Behaviour {
public:
    std::function<void()> fn;
    void Update() override {
        if (fn) fn();
        fn = nullptr;
    }
};

class CanvasListTest : public testing_ui::UiFixture {
protected:
    // A second root canvas holding a column of two rows.
    engine::Canvas* MenuCanvas(const std::string& name, int order, engine::Transform* parent = nullptr) {
        auto* root = engine::SceneObject::Create(name, parent);
        auto* c = root->AddComponent<engine::Canvas>();
        c->referenceResolution = {0, 0};
        c->sortingOrder = order;
        root->AddComponent<engine::RectTransform>();
        return c;
    }
    engine::RectTransform* Column(engine::Canvas* c) {
        auto* list = Rect("list", 0, 0, 100, 100, c->transform());
        auto* group = list->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        Rect("a", 0, 0, 50, 40, list->transform());
        return Rect("b", 0, 0, 50, 30, list->transform());
    }
    // The top edge of a row on the screen (the column spans y = 0 to 100).
    static float Top(const engine::RectTransform* rt) {
        engine::Rect r = rt->WorldRect();
        return r.y + r.height;
    }
    void MidFrame(std::function<void()> fn) {
        auto* o = engine::SceneObject::Create("script")->AddComponent<OnUpdate>();
        o->fn = std::move(fn);
        h.Step();
    }
    static bool Has(const std::vector<engine::Canvas*>& list, const engine::Canvas* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    }
};

TEST_F(CanvasListTest, CanvasEnabledOrDisabledMidFrameReachesOrLeavesTheLayoutAtOnce) {
    auto* menu = MenuCanvas("menu", 0);
    auto* b = Column(menu);
    menu->setEnabled(false);
    h.Step();
    EXPECT_FALSE(Has(engine::CanvasElements::RootCanvases(), menu));
    EXPECT_EQ(b->anchoredPosition.y, 0) << "a disabled canvas is not laid out";

    MidFrame([&] { menu->setEnabled(true); });
    EXPECT_TRUE(Has(engine::CanvasElements::RootCanvases(), menu));
    EXPECT_NEAR(Top(b), 60, 0.01f) << "laid out in the frame it was enabled: under the 40-unit row";

    // Disabled mid-frame: that frame's layout no longer touches it.
    MidFrame([&] {
        menu->setEnabled(false);
        b->anchoredPosition = {0, 0};
    });
    EXPECT_FALSE(Has(engine::CanvasElements::RootCanvases(), menu));
    EXPECT_EQ(b->anchoredPosition.y, 0);

    // The same through its object's active flag, and a canvas made mid-frame.
    MidFrame([&] { menu->setEnabled(true); });
    MidFrame([&] { menu->sceneObject()->SetActive(false); });
    EXPECT_FALSE(Has(engine::CanvasElements::RootCanvases(), menu));
    engine::RectTransform* fresh = nullptr;
    MidFrame([&] { fresh = Column(MenuCanvas("fresh", 0)); });
    EXPECT_NEAR(Top(fresh), 60, 0.01f);
}

TEST_F(CanvasListTest, DestroyedCanvasLeavesTheList) {
    auto* menu = MenuCanvas("menu", 0);
    h.Step();
    ASSERT_TRUE(Has(engine::CanvasElements::RootCanvases(), menu));
    engine::Destroy(menu->sceneObject());
    h.Step();
    EXPECT_EQ(engine::CanvasElements::RootCanvases().size(), 1u);
    EXPECT_EQ(engine::CanvasElements::RootCanvases()[0], canvas);
}

TEST_F(CanvasListTest, RootsComeInSortingOrderThenSceneOrder) {
    auto* late = MenuCanvas("late", 0);    // after the fixture's canvas in the scene
    auto* front = MenuCanvas("front", 5);  // drawn over both
    auto* back = MenuCanvas("back", -1);
    // Enabled in another order than the scene's: the scene's order decides ties.
    canvas->setEnabled(false);
    canvas->setEnabled(true);
    auto* nested = engine::SceneObject::Create("nested", late->transform())->AddComponent<engine::Canvas>();
    h.Step();
    auto roots = engine::CanvasElements::RootCanvases();
    EXPECT_EQ(roots, (std::vector<engine::Canvas*>{back, canvas, late, front}));
    EXPECT_FALSE(Has(roots, nested)) << "a canvas under another is drawn with it";
    // A sorting order changed in play takes effect in the next pass.
    back->sortingOrder = 9;
    EXPECT_EQ(engine::CanvasElements::RootCanvases(),
              (std::vector<engine::Canvas*>{canvas, late, front, back}));
    // Canvases under a plain object are roots too, in their sibling order.
    auto* holder = engine::SceneObject::Create("menus")->transform();
    auto* first = MenuCanvas("first", 20, holder);
    auto* second = MenuCanvas("second", 20, holder);
    EXPECT_EQ(engine::CanvasElements::RootCanvases(),
              (std::vector<engine::Canvas*>{canvas, late, front, back, first, second}));
    second->transform()->SetSiblingIndex(0);
    EXPECT_EQ(engine::CanvasElements::RootCanvases(),
              (std::vector<engine::Canvas*>{canvas, late, front, back, second, first}));
}

TEST_F(CanvasListTest, OnlyCanvasesWithLayoutComponentsAreLaidOut) {
    auto* menu = MenuCanvas("menu", 1);
    h.Step();
    EXPECT_TRUE(engine::UiLayout::CanvasesToLayOut().empty()) << "no group or fitter anywhere";
    Column(menu);
    EXPECT_EQ(engine::UiLayout::CanvasesToLayOut(), (std::vector<engine::Canvas*>{menu}));
    // The group on a nested canvas makes its root canvas laid out.
    auto* inner = engine::SceneObject::Create("inner", canvas->transform());
    inner->AddComponent<engine::Canvas>();
    inner->AddComponent<engine::RectTransform>();
    auto* innerList = Rect("list", 0, 0, 100, 100, inner->transform());
    innerList->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    EXPECT_EQ(engine::UiLayout::CanvasesToLayOut(), (std::vector<engine::Canvas*>{canvas, menu}));
    // A disabled group drops out.
    innerList->sceneObject()->GetComponent<engine::VerticalLayoutGroup>()->setEnabled(false);
    EXPECT_EQ(engine::UiLayout::CanvasesToLayOut(), (std::vector<engine::Canvas*>{menu}));
}

}  // namespace
