/*
 * Shows a long horizontal list with cells for the columns in view, recycling them through a pool
 * as the content scrolls. Initialize needs the scroll view, its content and the data source; it
 * reads the item count, sizes the content, fills the view and subscribes to scrolling. From then
 * on OnScrollUpdate adds and removes whole columns at the ends of _cellCache. That cache must stay
 * in item order and begin at the first cell of a column, because the scroll walk steps through it
 * one column at a time.
 */
#include "framework/ui/UIScrollListHorizontal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace QXPackage {

namespace {

// Pooled cells are moved here, out of view, instead of being switched off.
constexpr glm::vec2 kParked{100000, 0};

engine::Rect ViewportOf(const engine::ScrollRect& sr) {
    engine::RectTransform* vp = sr.viewport.get();
    if (!vp) vp = sr.GetComponent<engine::RectTransform>();
    return vp ? vp->CanvasRect() : engine::Rect{};
}

}  // namespace

// The data source is not copied, so a fresh copy needs its own and an Initialize call.
UIScrollListHorizontal::UIScrollListHorizontal(const UIScrollListHorizontal& other) {
    *this = other;
}

UIScrollListHorizontal& UIScrollListHorizontal::operator=(const UIScrollListHorizontal& other) {
    if (this == &other) return *this;
    // Only the designer's settings travel; live cells and the listener stay with their list.
    _scrollRect = other._scrollRect;
    _cellAnchor = other._cellAnchor;
    _cellTemplate = other._cellTemplate;
    _gridCount = other._gridCount;
    _centerAlignInFewItem = other._centerAlignInFewItem;
    _spacing = other._spacing;
    _margin = other._margin;
    _noItemMark = other._noItemMark;
    _dontClipping = other._dontClipping;
    return *this;
}

UIScrollListHorizontal::~UIScrollListHorizontal() {
    // The listener captures this list, so it must not outlive it.
    if (_eventRegisterd && _scrollRect) _scrollRect->onValueChanged.RemoveListener(_listenerId);
}

int UIScrollListHorizontal::GridCount() const {
    return std::max(1, _gridCount);
}

engine::RectTransform* UIScrollListHorizontal::Content() const {
    return _scrollRect ? _scrollRect->content.get() : nullptr;
}

// A zero _fixedCellSize means that sizes vary and the source is asked for each cell.
glm::vec2 UIScrollListHorizontal::CellSize(int index) const {
    if (_fixedCellSize != glm::vec2(0)) return _fixedCellSize;
    return _dataSource->GetCellSize(index);
}

// Width of the widest cell in the column that starts at index. The last column may be short: with
// 7 items and 3 to a column, index 6 measures one cell.
float UIScrollListHorizontal::GetGridColumnSize(int index) const {
    if (_fixedCellSize != glm::vec2(0)) return _fixedCellSize.x;
    float w = 0;
    int end = std::min(index + GridCount(), _itemCount);
    for (int i = index; i < end; ++i) w = std::max(w, _dataSource->GetCellSize(i).x);
    return w;
}

void UIScrollListHorizontal::Initialize() {
    if (!_scrollRect || !Content() || !_dataSource) {
        engine::Log::Errorf("UIScrollListHorizontal: Initialize without {}",
                            !_dataSource ? "a data source" : "a scroll view and content");
        return;
    }
    if (_gridCount < 1) {
        engine::Log::Warningf("UIScrollListHorizontal \"{}\": _gridCount {} is below 1, using 1",
                              _scrollRect->sceneObject()->name(), _gridCount);
        _gridCount = 1;
    }
    if (!_cellAnchor) _cellAnchor = Content();
    _viewportRect = ViewportOf(*_scrollRect);
    _hasCache = true;
    _fixedCellSize = _dataSource->IsFixedCellSize() ? _dataSource->GetCellSize(0) : glm::vec2(0);
    _itemCount = _dataSource->GetItemCount();
    // Returns the old cells to the pool first, so that the refill reuses them and starts from an
    // empty cache.
    DespawnAllItem();
    InitializeCell();
    for (auto& cell : _cellPool)
        if (cell) cell->anchoredPosition = kParked;
    RegistScrollUpdateEvent();
}

void UIScrollListHorizontal::DespawnAllItem() {
    for (int i = int(_cellCache.size()) - 1; i >= 0; --i) {
        CellCache c = _cellCache[size_t(i)];
        DespawnCell(c);
        _cellCache.erase(_cellCache.begin() + i);
    }
}

void UIScrollListHorizontal::RegistScrollUpdateEvent() {
    // Keeps repeated Initialize calls down to one listener.
    if (_eventRegisterd) return;
    _listenerId = _scrollRect->onValueChanged.AddListener([this](glm::vec2 v) { OnScrollUpdate(v); });
    _eventRegisterd = true;
}

void UIScrollListHorizontal::InitializeCell() {
    if (_noItemMark) _noItemMark->SetActive(_itemCount == 0);
    _scrollRect->velocity = glm::vec2(0);
    engine::RectTransform* content = Content();
    int grid = GridCount();
    bool centred = _centerAlignInFewItem > 0 && _itemCount / grid <= _centerAlignInFewItem;
    content->pivot = centred ? glm::vec2(0.5f, 0.5f) : glm::vec2(0, 0.5f);
    float width = _margin.min + _margin.max;
    if (_fixedCellSize != glm::vec2(0)) {
        // Rounds up for a part-filled column: 7 items at 3 each make 3 columns. At width 100,
        // spacing 10 and margins of 5, the content is 10 + 3 * 110 = 340 wide.
        int cols = (_itemCount + grid - 1) / grid;
        width += float(cols) * (_fixedCellSize.x + _spacing.x);
    } else {
        for (int i = 0; i < _itemCount; i += grid) width += GetGridColumnSize(i) + _spacing.x;
    }
    content->SetSizeWithCurrentAnchors(0, width);
    float vw = ViewportWidth();
    glm::vec2 pos = content->anchoredPosition;
    // Keeps the scroll position where it still fits. In a 300 wide viewport, content of 340 at -60
    // would end at 280, so it moves to -40.
    if (!centred) {
        _viewCheckPosOffset = 0;
        if (pos.x > 0)
            pos.x = 0;
        else if (width < vw)
            pos.x = 0;
        else if (vw > width + pos.x)
            pos.x = vw - width;
    } else {
        // A centred pivot puts anchoredPosition at the content's middle; this offset leads back to
        // its left edge.
        _viewCheckPosOffset = width * 0.5f;
        pos.x = vw * 0.5f;
    }
    content->anchoredPosition = pos;
    // Baseline for the next scroll delta.
    _oldContentsPos = content->anchoredPosition;
    FillItem();
}

bool UIScrollListHorizontal::IsInViewportCell(float left, float width) const {
    if (_dontClipping) return true;
    // Converts from content to viewport coordinates: a column at 230 with the content at -300
    // starts at -70, and at width 100 it still shows up to 30.
    float l = left + Content()->anchoredPosition.x - _viewCheckPosOffset;
    return l + width >= 0 && l < ViewportWidth();
}

void UIScrollListHorizontal::FillItem() {
    if (_itemCount <= 0) return;
    int grid = GridCount();
    float left = _margin.min;
    bool inBand = false;
    for (int i = 0; i < _itemCount; i += grid) {
        float w = GetGridColumnSize(i);
        if (IsInViewportCell(left, w)) {
            inBand = true;
            float y = 0;
            int n = std::min(grid, _itemCount - i);
            for (int k = 0; k < n; ++k) {
                IScrollCell* cell = nullptr;
                engine::RectTransform* rt = SpawnCell({left, y}, i + k, cell);
                _cellCache.push_back({i + k, rt, cell});
                y -= CellSize(i + k).y + _spacing.y;
            }
        } else if (inBand) {
            // Visible columns are contiguous, so the first one outside after the band ends the
            // search.
            break;
        }
        left += w + _spacing.x;
    }
}

engine::RectTransform* UIScrollListHorizontal::SpawnCell(glm::vec2 position, int index, IScrollCell*& cell) {
    engine::RectTransform* rt = nullptr;
    // Skips pooled entries whose object no longer exists.
    while (!_cellPool.empty() && !rt) {
        rt = _cellPool.front().get();
        _cellPool.erase(_cellPool.begin());
    }
    if (rt) {
        rt->sceneObject()->SetActive(true);
    } else {
        engine::SceneObject* obj = engine::Instantiate(_cellTemplate.get(), _cellAnchor->transform());
        obj->SetActive(true);
        rt = obj->GetComponent<engine::RectTransform>();
        if (!rt) rt = obj->AddComponent<engine::RectTransform>();
    }
    // Pivots on the top left corner, which is what the column positions stand for.
    rt->pivot = {0, 1};
    rt->anchoredPosition = position;
    cell = rt->sceneObject()->GetComponent<IScrollCell>();
    _dataSource->AddCell(cell, index);
    engine::RectTransform* mark = _dataSource->GetSelectMark();
    // Moves the select mark along when the selected item gets its cell.
    if (mark && index == _dataSource->GetSelectedCellIndex()) mark->anchoredPosition = position;
    return rt;
}

void UIScrollListHorizontal::DespawnCell(const CellCache& c) {
    _dataSource->RemoveCell(c._cell);
    engine::RectTransform* rt = c._rect.get();
    if (!rt) return;
    rt->anchoredPosition = kParked;
    _cellPool.push_back(rt);
}

// Walks from the trailing edge in the direction of travel: columns left behind are dropped, cached
// ones in view are passed over and new ones are added at the leading edge. p is the place in the
// cache, i the item index and left the column's position; all three advance together.
void UIScrollListHorizontal::OnScrollUpdate(glm::vec2) {
    if (!_hasCache || !Content()) return;
    if (_cellCache.empty()) {
        FillItem();
        return;
    }
    engine::RectTransform* content = Content();
    float delta = content->anchoredPosition.x - _oldContentsPos.x;
    _oldContentsPos = content->anchoredPosition;
    bool forward = delta <= 0;
    int grid = GridCount();
    // Going back, starts at the first cell of the last cached column: 7 cells at 3 to a column
    // give 6.
    int p = forward ? 0 : grid * ((int(_cellCache.size()) - 1) / grid);
    int i = _cellCache[size_t(p)]._index;
    float left = _cellCache[size_t(p)]._rect ? _cellCache[size_t(p)]._rect->anchoredPosition.x : 0;
    int cols = (_itemCount + grid - 1) / grid;
    if (cols < 1) return;
    bool inBand = false;
    for (int step = 0; step < cols; ++step) {
        float w = GetGridColumnSize(i);
        int count = int(_cellCache.size());
        if (IsInViewportCell(left, w)) {
            // A p outside the cache means this column has no cells yet.
            if (i >= 0 && i < _itemCount && (p < 0 || p >= count)) {
                float y = 0;
                int n = std::min(grid, _itemCount - i);
                for (int k = 0; k < n; ++k) {
                    IScrollCell* cell = nullptr;
                    engine::RectTransform* rt = SpawnCell({left, y}, i + k, cell);
                    if (forward)
                        _cellCache.push_back({i + k, rt, cell});
                    else
                        _cellCache.insert(_cellCache.begin() + k, {i + k, rt, cell});
                    y -= CellSize(i + k).y + _spacing.y;
                }
            }
            inBand = true;
        } else {
            if (i >= 0 && i < _itemCount && p >= 0 && p < count) {
                int n = std::min(grid, count - p);
                for (int k = 0; k < n; ++k) {
                    // Each erase moves the next cell into place p, so p stays fixed here.
                    CellCache c = _cellCache[size_t(p)];
                    DespawnCell(c);
                    _cellCache.erase(_cellCache.begin() + p);
                }
                // Cancels the step below, since the following column has slid into the freed
                // place.
                if (forward) p -= n;
            }
            if (inBand) break;
        }
        if (forward)
            left += w + _spacing.x;
        else
            left -= GetGridColumnSize(i - grid) + _spacing.x;
        p += forward ? grid : -grid;
        i += forward ? grid : -grid;
    }
}

void UIScrollListHorizontal::ScrollToIndex(int index) {
    if (!_hasCache || !Content()) return;
    int grid = GridCount();
    float w = GetGridColumnSize(index);
    float left = _margin.min;
    int first = GetIndexOfColumnFirst(index, grid);
    for (int c = 0; c < first; c += grid) left += GetGridColumnSize(c) + _spacing.x;
    _scrollRect->velocity = glm::vec2(0);
    float vw = ViewportWidth();
    float width = Content()->CanvasRect().width;
    // Centres the column: with a viewport of 300, left 215 and width 100 the target is -115, which
    // content 340 wide limits to -40.
    float target = vw * 0.5f - left - w * 0.5f;
    if (target < vw - width)
        target = vw - width;
    else if (target > 0)
        target = 0;
    Content()->anchoredPosition.x = target;
    // Updates the cells at once, without waiting for a scroll event.
    OnScrollUpdate(Content()->anchoredPosition);
}

// Gives null for an item that has no cell at the moment, such as one scrolled out of view.
IScrollCell* UIScrollListHorizontal::FindCellInCache(int index) const {
    for (const auto& c : _cellCache)
        if (c._index == index) return c._cell;
    return nullptr;
}

}  // namespace QXPackage
