// The framework's per-frame UI work: one frame of a 10,000-item recycling list
// scrolled by a whole screen (target: under 50 µs), and one update step of
// 1,000 curve animators bobbing their models (target: under 0.3 ms).
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/LocalPosUpdatable.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/UIScrollListVertical.h"

namespace {

using namespace QXPackage;

// Adds nothing to the two bases, so the measured time is the list's own work and not that of
// filling a cell.
class Row : public engine::Component, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "bench.Row";
};

// Stores no items and answers each query with a constant, which keeps the source's share of a
// frame close to nothing. At a fixed 60 per row the content is 10,000 x 60 = 600,000 units long.
class Items : public IScrollDataSource {
public:
    int GetItemCount() override { return 10000; }
    // Keeping the index gives the timed loop a value that depends on the cells the list asked for.
    void AddCell(IScrollCell*, int index) override { last = index; }
    void RemoveCell(IScrollCell*) override {}
    glm::vec2 GetCellSize(int) override { return {300, 60}; }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell*) override {}
    int GetSelectedCellIndex() override { return -1; }
    engine::RectTransform* GetSelectMark() override { return nullptr; }
    int last = 0;
};

void BM_ScrollListOneScreenPerFrame(benchmark::State& state) {
    engine::testing::Harness h;
    UpdatableManager::isQuit = false;
    auto* root = engine::SceneObject::Create("Canvas");
    root->AddComponent<engine::Canvas>()->referenceResolution = {0, 0};
    root->AddComponent<engine::RectTransform>();
    auto* view =
        engine::SceneObject::Create("view", root->transform())->AddComponent<engine::RectTransform>();
    view->sizeDelta = {300, 600};
    auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    auto* content =
        engine::SceneObject::Create("content", view->transform())->AddComponent<engine::RectTransform>();
    // Anchors and pivot share the top left corner, so anchoredPosition.y is the distance scrolled
    // from the top.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    scroll->content = content;
    auto* tpl = engine::SceneObject::Create("Row");
    tpl->AddComponent<engine::RectTransform>();
    tpl->AddComponent<Row>();
    tpl->SetActive(false);
    // Declared before the list, so it is destroyed after the list that was given its address.
    Items items;
    UIScrollListVertical list;
    list._scrollRect = scroll;
    list._cellTemplate = tpl;
    list.SetDataSource(&items);
    list.Initialize();
    float y = 0, step = 600;
    for (auto _ : state) {
        y += step;
        // Turns round at either end without changing the distance per frame. After 589,800 comes
        // 590,400, which is over the limit: step becomes -600 and y drops by 1,200 to 589,200,
        // again one screen from the last position. At the top, -600 becomes 600 in the same way.
        if (y > 590000 || y < 0) {
            step = -step;
            y += 2 * step;
        }
        content->anchoredPosition.y = y;
        list.OnScrollUpdate({0, 0});
        benchmark::DoNotOptimize(items.last);
    }
}
BENCHMARK(BM_ScrollListOneScreenPerFrame)->Unit(benchmark::kMicrosecond);

void BM_ThousandBobbingModels(benchmark::State& state) {
    engine::testing::Harness h;
    UpdatableManager::isQuit = false;
    std::vector<LocalPosUpdatable*> bobs;
    for (int i = 0; i < 1000; ++i) {
        auto* obj = engine::SceneObject::Create("model");
        // Inactive while the curve, offset and time scale are set, so that activation finds the
        // component fully configured.
        obj->SetActive(false);
        auto* bob = obj->AddComponent<LocalPosUpdatable>();
        bob->PresetCurve0();
        bob->position1 = {0, 0.3f, 0};
        bob->timeScale = 0.5f;
        bob->isRandomStart = true;
        obj->SetActive(true);
        bobs.push_back(bob);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        // Calls each animator directly with a fixed step of 1/60 s, so the result leaves out the
        // cost of a manager handing out the updates.
        for (auto* bob : bobs) bob->OnUpdate(1.0f / 60, 1.0f / 60, t, t);
    }
}
BENCHMARK(BM_ThousandBobbingModels)->Unit(benchmark::kMicrosecond);

}  // namespace

// Cells are copied from their template, which needs the cell's type registered.
ENGINE_REFLECT(Row) {}

BENCHMARK_MAIN();
