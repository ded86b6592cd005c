// A recycling horizontal list over a scroll view, embedded in a screen as a
// field: only the columns that overlap the viewport have live cells; cells that
// scroll out are parked and reused. Columns hold `_gridCount` cells stacked
// downward; positions are top-left corners in the content.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Range.h"
#include "framework/ui/IScrollDataSource.h"

namespace QXPackage {

class UIScrollListHorizontal {
public:
    static constexpr std::string_view ClassName = "QXPackage.UIScrollListHorizontal";

    struct CellCache {
        int _index = 0;
        engine::Ref<engine::RectTransform> _rect;
        IScrollCell* _cell = nullptr;
    };

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _cellAnchor;
    engine::Ref<engine::SceneObject> _cellTemplate;
    int _gridCount = 1;
    int _centerAlignInFewItem = 0;
    glm::vec2 _spacing{0};
    Range _margin;
    engine::Ref<engine::SceneObject> _noItemMark;
    bool _dontClipping = false;

    UIScrollListHorizontal() = default;
    UIScrollListHorizontal(const UIScrollListHorizontal& other);
    UIScrollListHorizontal& operator=(const UIScrollListHorizontal& other);
    ~UIScrollListHorizontal();

    void SetDataSource(IScrollDataSource* source) { _dataSource = source; }
    bool HasDataSource() const { return _dataSource != nullptr; }
    // Rebuilds the list from the data source (the screen's refresh).
    void Initialize();
    // Centres the item's column in the viewport, within the content's range.
    void ScrollToIndex(int index);
    IScrollCell* FindCellInCache(int index) const;
    void OnScrollUpdate(glm::vec2 value);

    const std::vector<CellCache>& cellCache() const { return _cellCache; }
    const std::vector<engine::Ref<engine::RectTransform>>& cellPool() const { return _cellPool; }
    float GetGridColumnSize(int index) const;
    static int GetIndexOfColumnFirst(int index, int gridCount) { return (index / gridCount) * gridCount; }

    template <class V>
    void Fields(V& v) {
        v("_scrollRect", _scrollRect);
        v("_cellAnchor", _cellAnchor);
        v("_cellTemplate", _cellTemplate);
        v("_gridCount", _gridCount);
        v("_centerAlignInFewItem", _centerAlignInFewItem);
        v("_spacing", _spacing);
        v("_margin", _margin);
        v("_noItemMark", _noItemMark);
        v("_dontClipping", _dontClipping);
    }

private:
    void DespawnAllItem();
    void InitializeCell();
    void RegistScrollUpdateEvent();
    void FillItem();
    bool IsInViewportCell(float left, float width) const;
    engine::RectTransform* SpawnCell(glm::vec2 position, int index, IScrollCell*& cell);
    void DespawnCell(const CellCache& cell);
    int GridCount() const;
    glm::vec2 CellSize(int index) const;
    engine::RectTransform* Content() const;
    float ViewportWidth() const { return _viewportRect.width; }

    IScrollDataSource* _dataSource = nullptr;
    int _itemCount = 0;
    engine::Rect _viewportRect;
    glm::vec2 _fixedCellSize{0};
    bool _hasCache = false;
    std::vector<CellCache> _cellCache;
    std::vector<engine::Ref<engine::RectTransform>> _cellPool;
    glm::vec2 _oldContentsPos{0};
    bool _eventRegisterd = false;
    int _listenerId = -1;
    float _viewCheckPosOffset = 0;
};

}  // namespace QXPackage
