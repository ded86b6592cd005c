/*
 * Keeps live cells for the rows that overlap the viewport, or for all rows when _dontClipping is
 * set, and recycles the rest. Initialize measures the viewport, sizes the content and fills the
 * visible rows; from then on the scroll listener calls OnScrollUpdate, which despawns rows that
 * left and spawns rows that entered. Both rely on _cellCache staying in item order, row by row,
 * while despawned cells wait in _cellPool for SpawnCell. Here y grows upward, so row tops go
 * negative and scrolling down raises the content's anchoredPosition.y.
 */
#include "framework/ui/UIScrollListVertical.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace QXPackage {

namespace {

constexpr glm::vec2 kParked{100000, 0};

engine::Rect ViewportOf(const engine::ScrollRect& sr) {
    engine::RectTransform* vp = sr.viewport.get();
    if (!vp) vp = sr.GetComponent<engine::RectTransform>();
    return vp ? vp->CanvasRect() : engine::Rect{};
}

}  // namespace

UIScrollListVertical::UIScrollListVertical(const UIScrollListVertical& other) {
    *this = other;
}

UIScrollListVertical& UIScrollListVertical::operator=(const UIScrollListVertical& other) {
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
    _clipWithDisable = other._clipWithDisable;
    _controlSiblingIndex = other._controlSiblingIndex;
    return *this;
}

UIScrollListVertical::~UIScrollListVertical() {
    if (_eventRegisterd && _scrollRect) _scrollRect->onValueChanged.RemoveListener(_listenerId);
}

// Row loops step by this value and row counts divide by it, so a _gridCount of 0 would otherwise
// mean an endless loop or a division by zero.
int UIScrollListVertical::GridCount() const {
    return std::max(1, _gridCount);
}

engine::RectTransform* UIScrollListVertical::Content() const {
    return _scrollRect ? _scrollRect->content.get() : nullptr;
}

glm::vec2 UIScrollListVertical::CellSize(int index) const {
    if (_fixedCellSize != glm::vec2(0)) return _fixedCellSize;
    return _dataSource->GetCellSize(index);
}

float UIScrollListVertical::GetGridRowSize(int index) const {
    if (_fixedCellSize != glm::vec2(0)) return _fixedCellSize.y;
    float h = 0;
    int end = std::min(index + GridCount(), _itemCount);
    for (int i = index; i < end; ++i) h = std::max(h, _dataSource->GetCellSize(i).y);
    return h;
}

void UIScrollListVertical::Initialize() {
    if (!_scrollRect || !Content() || !_dataSource) {
        engine::Log::Errorf("UIScrollListVertical: Initialize without {}",
                            !_dataSource ? "a data source" : "a scroll view and content");
        return;
    }
    if (_gridCount < 1) {
        engine::Log::Warningf("UIScrollListVertical \"{}\": _gridCount {} is below 1, using 1",
                              _scrollRect->sceneObject()->name(), _gridCount);
        _gridCount = 1;
    }
    if (!_cellAnchor) _cellAnchor = Content();
    _viewportRect = ViewportOf(*_scrollRect);
    _hasCache = true;
    _fixedCellSize = _dataSource->IsFixedCellSize() ? _dataSource->GetCellSize(0) : glm::vec2(0);
    _itemCount = _dataSource->GetItemCount();
    // Old cells go to the pool before the fill, so InitializeCell can reuse them instead of
    // instantiating. The item count must already be set, since the fill reads it.
    DespawnAllItem();
    InitializeCell();
    for (auto& cell : _cellPool)
        if (cell) cell->anchoredPosition = kParked;
    RegistScrollUpdateEvent();
}

void UIScrollListVertical::DespawnAllItem() {
    for (int i = int(_cellCache.size()) - 1; i >= 0; --i) {
        CellCache c = _cellCache[size_t(i)];
        DespawnCell(c);
        _cellCache.erase(_cellCache.begin() + i);
    }
}

// The lambda holds a raw this, so the destructor has to remove it; the flag keeps repeated
// Initialize calls from adding a second listener.
void UIScrollListVertical::RegistScrollUpdateEvent() {
    if (_eventRegisterd) return;
    _listenerId = _scrollRect->onValueChanged.AddListener([this](glm::vec2 v) { OnScrollUpdate(v); });
    _eventRegisterd = true;
}

void UIScrollListVertical::InitializeCell() {
    if (_noItemMark) _noItemMark->SetActive(_itemCount == 0);
    _scrollRect->velocity = glm::vec2(0);
    engine::RectTransform* content = Content();
    int grid = GridCount();
    bool centred = _centerAlignInFewItem > 0 && _itemCount / grid <= _centerAlignInFewItem;
    content->pivot.y = centred ? 0.5f : 1.0f;
    float height = _margin.min + _margin.max;
    if (_fixedCellSize != glm::vec2(0)) {
        // Rounds up, so 7 items in a grid of 3 make 3 rows.
        int rows = (_itemCount + grid - 1) / grid;
        height += float(rows) * (_fixedCellSize.y + _spacing.y);
    } else {
        for (int i = 0; i < _itemCount; i += grid) height += GetGridRowSize(i) + _spacing.y;
    }
    content->SetSizeWithCurrentAnchors(1, height);
    float vh = ViewportHeight();
    glm::vec2 pos = content->anchoredPosition;
    // A rebuild keeps the scroll position but clamps it to the new content. With height 1000, a
    // 300 viewport and y at 800, just 200 would remain below, so y becomes 700.
    if (!centred) {
        _viewCheckPosOffset = 0;
        if (pos.y < 0)
            pos.y = 0;
        else if (height < vh)
            pos.y = 0;
        else if (vh > height - pos.y)
            pos.y = height - vh;
    } else {
        // Row tops still count from the content's top edge although the pivot is now its middle,
        // so the viewport test adds half the height. For height 200 and viewport 300, a row at 0
        // gives 0 - 150 + 100 = -50: it starts 50 below the viewport's top.
        _viewCheckPosOffset = height * 0.5f;
        pos.y = -0.5f * vh;
    }
    content->anchoredPosition = pos;
    _oldContentsPos = content->anchoredPosition;
    FillItem();
}

bool UIScrollListVertical::IsInViewportCell(float top, float height) const {
    if (_dontClipping) return true;
    // t is the row's top relative to the viewport's top edge. With a 300 viewport and content y
    // 250, a 100-high row at -200 gives t = 50 and bottom -50, so it is visible; the row at -100
    // has its bottom at 50, above the edge, and is not.
    float t = top + Content()->anchoredPosition.y + _viewCheckPosOffset;
    return t - height <= 0 && t >= -ViewportHeight();
}

void UIScrollListVertical::FillItem() {
    if (_itemCount <= 0) return;
    int grid = GridCount();
    float top = -_margin.min;
    bool inBand = false;
    for (int i = 0; i < _itemCount; i += grid) {
        float h = GetGridRowSize(i);
        if (IsInViewportCell(top, h)) {
            inBand = true;
            float x = 0;
            int n = std::min(grid, _itemCount - i);
            for (int k = 0; k < n; ++k) {
                IScrollCell* cell = nullptr;
                engine::RectTransform* rt = SpawnCell({x, top}, i + k, cell);
                _cellCache.push_back({i + k, rt, cell});
                if (_controlSiblingIndex) rt->transform()->SetAsLastSibling();
                x += CellSize(i + k).x + _spacing.x;
            }
        } else if (inBand) {
            // Rows run downward, so after the visible band no later row can overlap the viewport.
            break;
        }
        top -= h + _spacing.y;
    }
}

engine::RectTransform* UIScrollListVertical::SpawnCell(glm::vec2 position, int index, IScrollCell*& cell) {
    engine::RectTransform* rt = nullptr;
    // A pooled Ref may have lost its object; such entries are dropped until a live cell turns up.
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
    // The top-left pivot makes anchoredPosition the cell's top-left corner, which OnScrollUpdate
    // reads back as the row top.
    rt->pivot = {0, 1};
    rt->anchoredPosition = position;
    cell = rt->sceneObject()->GetComponent<IScrollCell>();
    _dataSource->AddCell(cell, index);
    engine::RectTransform* mark = _dataSource->GetSelectMark();
    if (mark && index == _dataSource->GetSelectedCellIndex()) mark->anchoredPosition = position;
    return rt;
}

void UIScrollListVertical::DespawnCell(const CellCache& c) {
    _dataSource->RemoveCell(c._cell);
    engine::RectTransform* rt = c._rect.get();
    if (!rt) return;
    if (_clipWithDisable)
        rt->sceneObject()->SetActive(false);
    else
        rt->anchoredPosition = kParked;
    _cellPool.push_back(rt);
}

// Walks from the cached end that can leave the viewport: the first row when the content moved up,
// the last when it moved down. p is the row's place in _cellCache and i its first item; a visible
// row whose p lies outside the cache needs cells.
void UIScrollListVertical::OnScrollUpdate(glm::vec2) {
    if (!_hasCache || !Content()) return;
    if (_cellCache.empty()) {
        FillItem();
        return;
    }
    engine::RectTransform* content = Content();
    float delta = content->anchoredPosition.y - _oldContentsPos.y;
    _oldContentsPos = content->anchoredPosition;
    bool forward = delta >= 0;
    int grid = GridCount();
    // Start of the last cached row: 8 cells in a grid of 3 give 3 * (7 / 3) = 6, the first cell of
    // the short row.
    int p = forward ? 0 : grid * ((int(_cellCache.size()) - 1) / grid);
    int i = _cellCache[size_t(p)]._index;
    float top = _cellCache[size_t(p)]._rect ? _cellCache[size_t(p)]._rect->anchoredPosition.y : 0;
    int rows = (_itemCount + grid - 1) / grid;
    if (rows < 1) return;
    bool inBand = false;
    // One step per existing row at most, which is enough even after a jump that leaves every
    // cached row behind.
    for (int step = 0; step < rows; ++step) {
        float h = GetGridRowSize(i);
        int count = int(_cellCache.size());
        if (IsInViewportCell(top, h)) {
            if (i >= 0 && i < _itemCount && (p < 0 || p >= count)) {
                float x = 0;
                int n = std::min(grid, _itemCount - i);
                for (int k = 0; k < n; ++k) {
                    IScrollCell* cell = nullptr;
                    engine::RectTransform* rt = SpawnCell({x, top}, i + k, cell);
                    if (forward) {
                        _cellCache.push_back({i + k, rt, cell});
                        if (_controlSiblingIndex) rt->transform()->SetAsLastSibling();
                    } else {
                        _cellCache.insert(_cellCache.begin() + k, {i + k, rt, cell});
                        if (_controlSiblingIndex) rt->transform()->SetAsFirstSibling();
                    }
                    x += CellSize(i + k).x + _spacing.x;
                }
            }
            inBand = true;
        } else {
            if (i >= 0 && i < _itemCount && p >= 0 && p < count) {
                int n = std::min(grid, count - p);
                for (int k = 0; k < n; ++k) {
                    CellCache c = _cellCache[size_t(p)];
                    DespawnCell(c);
                    _cellCache.erase(_cellCache.begin() + p);
                }
                // The following row has slid into this place, so p steps back to cancel the
                // advance below. Going backward, the preceding rows have not moved.
                if (forward) p -= n;
            }
            if (inBand) break;
        }
        // Going up, the distance to the previous row's top depends on that row's own height: with
        // spacing 10, a row at -150 under a 100-high row leads to -150 + 100 + 10 = -40.
        if (forward)
            top -= h + _spacing.y;
        else
            top += GetGridRowSize(i - grid) + _spacing.y;
        p += forward ? grid : -grid;
        i += forward ? grid : -grid;
    }
}

// Here top is a positive distance downward. With 100-high rows, spacing 10, no margin, one column
// and a 300 viewport, item 5 gives 550 + 50 - 150 = 450.
void UIScrollListVertical::ScrollToIndex(int index) {
    if (!_hasCache || !Content()) return;
    int grid = GridCount();
    float h = GetGridRowSize(index);
    float top = _margin.min;
    int first = GetIndexOfRowFirst(index, grid);
    for (int r = 0; r < first; r += grid) top += GetGridRowSize(r) + _spacing.y;
    _scrollRect->velocity = glm::vec2(0);
    float vh = ViewportHeight();
    float target = top + h * 0.5f - vh * 0.5f;
    float height = Content()->CanvasRect().height;
    if (target < 0)
        target = 0;
    else if (target > height - vh)
        target = height - vh;
    Content()->anchoredPosition.y = target;
    OnScrollUpdate(Content()->anchoredPosition);
}

IScrollCell* UIScrollListVertical::FindCellInCache(int index) const {
    for (const auto& c : _cellCache)
        if (c._index == index) return c._cell;
    return nullptr;
}

}  // namespace QXPackage
