// A scrolled list drawn headless: after a jump to item 40 and a short drag, the
// visible rows carry their own labels at their own places, clipped by the
// viewport's mask. The picture goes to the test folder, and to docs/ when
// VORLANE_DOCS_DIR names it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIScrollListVertical.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace QXPackage;

// AddCell casts the interface pointer back to this class unchecked, so each cell of the list has
// to be a ShipRow.
class ShipRow : public engine::Component, public IScrollCell {
public:
    static constexpr std::string_view ClassName = "tests.ShipRow";
};

// A hundred ships; even rows dark blue, odd rows dark teal.
class Ships : public IScrollDataSource {
public:
    int GetItemCount() override { return 100; }
    void AddCell(IScrollCell* cell, int index) override {
        auto* row = static_cast<ShipRow*>(cell);
        row->GetComponent<engine::Image>()->color =
            index % 2 ? engine::Color{0.1f, 0.35f, 0.4f, 1} : engine::Color{0.1f, 0.15f, 0.4f, 1};
        // Relies on the label being the row's first child, as in the template below; index 40
        // reads Frigate 41.
        row->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>()->text =
            "Frigate " + std::to_string(index + 1);
    }
    void RemoveCell(IScrollCell*) override {}
    // 4 units more each way than the template, leaving a strip at the row's right where the mark
    // shows.
    glm::vec2 GetCellSize(int) override { return {240, 40}; }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell*) override {}
    int GetSelectedCellIndex() override { return 41; }
    engine::RectTransform* GetSelectMark() override { return mark; }
    engine::RectTransform* mark = nullptr;
};

class ScrollListShot : public testing_ui::UiFixture {
protected:
    // Cleared again in the destructor body, which runs before the device member dies, so no
    // dangling pointer stays registered.
    ScrollListShot() : device(W, H) { engine::Renderer::SetDevice(&device); }
    ~ScrollListShot() override { engine::Renderer::SetDevice(nullptr); }
    // y counts upwards while the buffer starts with the top row, so y 0 is found in row H - 1; a
    // pixel takes four bytes.
    std::array<int, 3> At(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        size_t i = (size_t(H - 1 - y) * size_t(w) + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    engine::SoftwareDevice device;
};

TEST_F(ScrollListShot, AJumpAndADragShowTheRowsAroundTheTarget) {
    auto* view = Box("view", 80, 30, 240, 240, engine::Color{0.05f, 0.05f, 0.1f, 1});
    view->sceneObject()->AddComponent<engine::Mask>();
    auto* content = Rect("content", 0, 0, 240, 0, view->transform());
    content->anchorMin = content->anchorMax = {0, 1};
    content->pivot = {0, 1};
    auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Ships ships;
    auto* mark = Box("mark", 0, 0, 240, 40, engine::Color{1, 0.8f, 0.2f, 1}, content->transform());
    auto* markRect = mark->GetComponent<engine::RectTransform>();
    markRect->anchorMin = markRect->anchorMax = {0, 1};
    markRect->pivot = {0, 1};
    // Parked far outside the viewport, so gold pixels inside it show that the list itself moved
    // the mark.
    markRect->anchoredPosition = {10000, 10000};
    ships.mark = markRect;

    auto* tpl = engine::SceneObject::Create("ShipRow");
    auto* rt = tpl->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = {236, 36};
    tpl->AddComponent<engine::Image>();
    tpl->AddComponent<ShipRow>();
    auto* label =
        Rect("label", 12, 0, 220, 36, tpl->transform())->sceneObject()->AddComponent<engine::Text>();
    label->fontSize = 18;
    label->alignment = engine::TextAlign::Left;
    tpl->SetActive(false);

    UIScrollListVertical list;
    list._scrollRect = scroll;
    list._cellTemplate = tpl;
    // ships is declared before list, so the source outlives the list holding its pointer.
    list.SetDataSource(&ships);
    list.Initialize();
    list.ScrollToIndex(40);
    // Row 40 centred: its top at 1600 + 20 - 120 below the content's top.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1500);
    // The content may glide on after the release, so the checks below are worked out from the
    // offset read afterwards.
    h.Drag({200, 150}, {200, 170}, 4);
    h.StepSeconds(1);
    float y = content->anchoredPosition.y;
    EXPECT_GT(y, 1500);
    // Row i ends at 40 * i + 40, and the first live row is the smallest i whose end is not less
    // than y. An offset of 1530 gives 37.25, rounded up to 38; row 37 ended at 1520.
    int first = int(std::ceil((y - 40) / 40));
    ASSERT_FALSE(list.cellCache().empty());
    EXPECT_EQ(list.cellCache().front()._index, first);
    h.Step();

    // The marked row 41 shows a gold edge right of its cell; outside the viewport nothing is drawn.
    float markTop = 270 - (41 * 40 - y);
    // Samples the row's middle, 20 below its top, if that lies inside the viewport's 30 to 270. At
    // an offset of 1500 the top would be at 130 and the sample at 110; x 318 falls between the
    // row's end at 316 and the viewport's at 320.
    if (markTop - 20 > 30 && markTop - 20 < 270) {
        auto gold = At(318, int(markTop - 20));
        EXPECT_GT(gold[0], 200);
    }
    EXPECT_EQ(At(40, 150)[0], 0);
    auto path = h.dir() / "scroll-list.png";
    ASSERT_TRUE(engine::Screenshot::SavePng(device, path.string()));
    // overwrite_existing lets a later run replace the picture, where copy_file would otherwise
    // throw.
    if (const char* docs = std::getenv("VORLANE_DOCS_DIR"))
        std::filesystem::copy_file(path, std::filesystem::path(docs) / "scroll-list.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

ENGINE_REFLECT(ShipRow) {}
