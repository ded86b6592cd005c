/*
 * Draws a design's module grid together with its energy and stat readouts. Init stores the design,
 * copies its grid size, redraws and then subscribes to module list changes; each later
 * notification runs UpdateUI, which refreshes texts, cells and scrolling in turn. OnDisable drops
 * the subscription, and only another Init restores it. The scale chosen for the grid is also
 * published in DragItemManager::_GridScale.
 */
#include "game/screens/frontend/UIModuleGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/GameState.h"
#include "game/data/ModuleData.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/DragItem.h"
#include "game/screens/frontend/DragItemManager.h"

namespace QXPackage::Vorlane {

namespace {

// Subscribing and unsubscribing both build their listener here, so both name the same grid. The
// UnitData argument is ignored, so a change to any design redraws this grid from its own _data.
QXListener<UnitData*> ChangeListener(UIModuleGrid* grid) {
    return QXListener<UnitData*>(grid, [grid](UnitData*) { grid->UpdateUI(); });
}

}  // namespace

std::string UIModuleGrid::NetEnergyText(float energy) {
    double whole = std::round(std::fabs(double(energy)));
    if (whole == 0) return "";
    return (energy > 0 ? "+" : "-") + std::to_string(int64_t(whole));
}

void UIModuleGrid::OnDisable() {
    if (!_isInited) return;
    GameState::_OnShipModuleListChange -= ChangeListener(this);
    _isInited = false;
}

void UIModuleGrid::Init(std::shared_ptr<UnitData> data) {
    _data = std::move(data);
    auto row = _data ? _data->_Model() : nullptr;
    _size = row ? glm::ivec2(row->_size.x, row->_size.y) : glm::ivec2(0, 0);
    // True only during this redraw, so that UpdateScroll sets the starting position once and later
    // redraws leave the content where the player scrolled it.
    _initPos = true;
    UpdateUI();
    _initPos = false;
    // Init may run again for another design while the grid is still subscribed; the flag keeps it
    // from registering twice.
    if (!_isInited) {
        _isInited = true;
        GameState::_OnShipModuleListChange += ChangeListener(this);
    }
}

void UIModuleGrid::UpdateUI() {
    if (!_data) return;
    UpdateTexts();
    UpdateCells();
    UpdateScroll();
}

void UIModuleGrid::UpdateTexts() {
    const auto& modules = _data->_moduleList;
    ModuleContents total = ModuleData::GetTotalModuleContents(modules);
    int32_t supply = 0;
    int32_t consume = ModuleData::GetTotalEnergyConsume(modules, supply);
    // The net figure drives the warning, total and background, while the integer consume and
    // supply drive the detail text and gauge.
    float net = total._energySupply;
    bool none = modules.empty();
    if (_tModuleContents) {
        std::string contents, added;
        if (none) {
            // With no modules or a negative net, added stays empty, which clears any cost text
            // left from an earlier redraw.
            contents = Localization::Get("noModule");
        } else if (net < 0) {
            contents = Localization::Get("energyWarn") + "\n\n" + Localization::Get("energyWarn2");
        } else {
            contents = total.HasPerformanceEffect() ? total.GetDescriptionWithName("\n\n", true)
                                                    : Localization::Get("noModuleEffect");
            if (_data->_type != ShipType::Warden)
                added = Localization::Get("shipProdCost") + " " + total.GetDescriptionAddedProductCost();
        }
        _tModuleContents->SetText(contents);
        if (_tAddedCost) _tAddedCost->SetText(added);
    }
    if (!_tTotalPower.IsNull()) _tTotalPower.Text(none ? "" : NetEnergyText(net));
    if (_iTotalPowerBg) _iTotalPowerBg->color = net < 0 ? kWarning : kNormal;
    if (_oPowerWarn) _oPowerWarn->SetActive(net < 0);
    if (_tPowerDetail) _tPowerDetail->SetText(std::to_string(consume) + "/" + std::to_string(supply));
    // Consuming 12 of 10 gives 1.2: the gauge width is clamped to full, while the unclamped ratio
    // still turns the colour to warning. Zero supply is handled apart to avoid dividing by it, and
    // hides the gauge.
    float ratio = supply == 0 ? 0.0f : float(consume) / float(supply);
    if (_iPowerGauge) {
        _iPowerGauge->sceneObject()->SetActive(supply != 0);
        if (supply != 0) {
            if (auto* rt = _iPowerGauge->GetComponent<engine::RectTransform>())
                rt->SetSizeWithCurrentAnchors(0, _rangePowerGauge.Lerp(std::clamp(ratio, 0.0f, 1.0f)));
            _iPowerGauge->color = ratio > 1 ? kWarning : kNormal;
        }
    }
    if (_iPower)
        _iPower->color =
            supply == 0 ? engine::Color::White() : (ratio > 1 ? kWarning : engine::Color::White());
}

// Slots are matched to cells row by row: with width 4, cell (2, 1) uses slot 6. If there are fewer
// slots than cells, the surplus cells are not drawn.
void UIModuleGrid::UpdateCells() {
    size_t used = 0;
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            size_t index = size_t(y * _size.x + x);
            if (index >= _slot.size()) break;
            UIModuleSlot* slot = _slot[index].get();
            used = index + 1;
            if (!slot) continue;
            slot->sceneObject()->SetActive(true);
            // Rows go downwards, hence the negative y: with 200-unit elements and an interval of
            // 10, cell (2, 1) sits at (420, -210).
            if (auto* rt = slot->GetComponent<engine::RectTransform>())
                rt->anchoredPosition = {(_elementSize.x + _interval.x) * float(x),
                                        -(_elementSize.y + _interval.y) * float(y)};
            slot->Init(_data->GetModuleAt(x, y), x, y);
        }
    }
    // Slots beyond the current grid may still be showing from a larger design, so they are
    // switched off.
    for (size_t i = used; i < _slot.size(); ++i)
        if (_slot[i]) _slot[i]->sceneObject()->SetActive(false);
}

void UIModuleGrid::UpdateScroll() {
    if (!_gridScroll || !_gridScroll->content) {
        DragItemManager::_GridScale = 1;
        return;
    }
    engine::RectTransform* content = _gridScroll->content.get();
    // Intervals lie only between cells: 4 columns of 200 with interval 10 make 830. The max keeps
    // an empty grid from subtracting an interval.
    float W = _elementSize.x * float(_size.x) + _interval.x * float(std::max(_size.x - 1, 0));
    float H = _elementSize.y * float(_size.y) + _interval.y * float(std::max(_size.y - 1, 0));
    engine::RectTransform* view = _gridScroll->viewport ? _gridScroll->viewport.get()
                                                        : _gridScroll->GetComponent<engine::RectTransform>();
    glm::vec2 vs = view ? view->size() : glm::vec2(0);
    content->sizeDelta = {W, H};
    DragItem::DragDirection direction;
    float scale = 1;
    if (H < vs.y || _fitFrame) {
        _gridScroll->vertical = false;
        _gridScroll->horizontal = false;
        content->pivot = {0.5f, 0.5f};
        if (_initPos) content->anchoredPosition.y = -0.5f * vs.y;
        direction = DragItem::DragDirection::Both;
        // Fitting only shrinks: a grid smaller than the view both ways keeps scale 1. For an 800
        // by 800 grid in a 600 by 400 view the scale is min(0.75, 0.5) = 0.5, so both sides fit.
        if (_fitFrame && (H >= vs.y || vs.x <= W) && W > 0 && H > 0) scale = std::min(vs.x / W, vs.y / H);
    } else {
        _gridScroll->vertical = true;
        content->pivot = {0.5f, 1};
        if (_initPos) content->anchoredPosition.y = 0;
        direction = DragItem::DragDirection::Horizontal;
    }
    content->transform()->setLocalScale({scale, scale, scale});
    for (auto* drag : content->sceneObject()->GetComponentsInChildren<DragItem>(true))
        drag->_dragDirection = direction;
    DragItemManager::_GridScale = content->transform()->localScale().x;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIModuleGrid) {}
