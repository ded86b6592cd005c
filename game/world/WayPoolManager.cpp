#include "game/world/WayPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GridData.h"
#include "game/units/GridMover.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

void WayPoolManager::ShowFootfall(Point center, int32_t range, int32_t atkRange) {
    if (_isShowFootfall) return;
    auto* w = MakeWorldHexa::Instance();
    if (!w) return;
    _isShowFootfall = true;
    for (const Point& p : w->NeighborsArea(center, range)) {
        auto cell = w->GetGridInfo(p);
        if (cell->_index == GridData::kOffMapIndex || !w->CheckRealMoveable(p, 0)) continue;
        cell->_movableArea = true;
        _footGridList.push_back(p);
    }
    for (const Point& p : w->GetAttackList(center, range + atkRange)) {
        auto cell = w->GetGridInfo(p);
        if (cell->_unitInfo && cell->_unitInfo->_teamID > 0) {
            cell->_movableArea = true;
            _footGridList.push_back(p);
        }
    }
    onFootfallChange.Raise(true);
}

void WayPoolManager::ShowTargetAll(Point center, int32_t range) {
    if (_isShowFootfall) return;
    auto* w = MakeWorldHexa::Instance();
    if (!w) return;
    _isShowFootfall = true;
    for (const Point& p : w->GetAttackList(center, range)) {
        auto cell = w->GetGridInfo(p);
        if (cell->_unitInfo && cell->_unitInfo->_teamID > 0) {
            cell->_attackPosition = center;
            cell->_movableArea = true;
            _footGridList.push_back(p);
        }
    }
    onFootfallChange.Raise(true);
}

void WayPoolManager::RemoveAll() {
    if (!_isShowFootfall) return;
    _isShowFootfall = false;
    if (auto* w = MakeWorldHexa::Instance())
        for (const Point& p : _footGridList) w->GetGridInfo(p)->_movableArea = false;
    _footGridList.clear();
    onFootfallChange.Raise(false);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::WayPoolManager) {}
