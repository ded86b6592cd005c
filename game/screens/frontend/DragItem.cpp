/*
 * Turns one pointer gesture into either scrolling a list or carrying an item. The begin step notes
 * the start position and claims the shared drag source if it is free, the drag steps choose
 * between scroll and pick-up, and the end step lets the item go. The source and the scroll lock
 * are static, so all drag items share them and one object at a time owns the drag.
 */
#include "game/screens/frontend/DragItem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/screens/frontend/DragItemManager.h"

namespace QXPackage::Vorlane {

IDragableItem* DragItem::Dragable() const {
    return dynamic_cast<IDragableItem*>(_dragableItem.get());
}

bool DragItem::OwnsDrag() const {
    return _DragSource && _DragSource.get() == sceneObject();
}

void DragItem::OnEnable() {
    _lockDragAndClick = false;
    _dragableItem = nullptr;
    // The first component that is draggable and not about to be destroyed wins; with none,
    // Dragable() returns null and nothing can be picked up.
    for (auto& c : sceneObject()->components())
        if (!c->isDestroyPending() && dynamic_cast<IDragableItem*>(c.get())) {
            _dragableItem = c.get();
            break;
        }
    if (IDragableItem* item = Dragable()) _scrollUI = item->GetScrollUI();
    _dragState = false;
}

void DragItem::OnDisable() {
    _lockDragAndClick = false;
    // Just the owner lets go, so disabling some other cell during a drag does not drop the carried
    // item.
    if (OwnsDrag()) {
        _DragSource = nullptr;
        _dragState = false;
        if (auto* m = DragItemManager::Instance()) m->ReleaseItem();
    }
}

void DragItem::OnBeginDrag(engine::PointerEventData& data) {
    if (_scrollUI) {
        engine::Log::Info("onBeginDrag");
        _scrollUI->OnBeginDrag(data);
    }
    _dragStartPos = data.position;
    if (!_BlockDrag && !_DragSource) _DragSource = sceneObject();
}

void DragItem::OnDrag(engine::PointerEventData& data) {
    float dx = std::fabs(data.position.x - _dragStartPos.x),
          dy = std::fabs(data.position.y - _dragStartPos.y);
    // With Vertical, a move of dx 120 and dy 30 locks the gesture as a scroll. Both matches
    // neither test, so it is not locked here.
    if ((_dragDirection == DragDirection::Vertical && dx > kThreshold) ||
        (_dragDirection == DragDirection::Horizontal && dy > kThreshold))
        _lockDragAndClick = true;
    if (_BlockDrag) {
        if (_scrollUI) _scrollUI->OnDrag(data);
        return;
    }
    if (!OwnsDrag()) return;
    auto* manager = DragItemManager::Instance();
    // Once carried, the item follows the pointer and the list gets no more drag calls.
    if (_dragState) {
        if (manager) manager->SetPos(data.position);
        return;
    }
    if (_lockDragAndClick) {
        if (_scrollUI) {
            engine::Log::Info("onDrag");
            _scrollUI->OnDrag(data);
        }
        return;
    }
    bool far = (_dragDirection == DragDirection::Horizontal && dx > kThreshold) ||
               (_dragDirection == DragDirection::Vertical && dy > kThreshold) ||
               (_dragDirection == DragDirection::Both && (dx > kThreshold || dy > kThreshold));
    IDragableItem* item = Dragable();
    // Without a payload there is no pick-up, and the gesture goes on scrolling.
    if (far && item && item->GetItemObject().has_value()) {
        Audio::PlayOneShot("assign");
        _dragState = true;
        DragItemAction();
        if (manager) manager->SetPos(data.position);
    }
    if (_scrollUI) _scrollUI->OnDrag(data);
}

void DragItem::OnEndDrag(engine::PointerEventData& data) {
    if (_scrollUI) {
        engine::Log::Info("onEndDrag");
        _scrollUI->OnEndDrag(data);
    }
    if (!_BlockDrag && OwnsDrag()) {
        _dragState = false;
        // Releasing empties the payload that a drop target reads, so the drop has to be handled
        // before this.
        if (auto* m = DragItemManager::Instance()) m->ReleaseItem();
        _DragSource = nullptr;
    }
    _lockDragAndClick = false;
}

void DragItem::DragItemAction() {
    if (auto* m = DragItemManager::Instance()) m->AssignItem(_itemType, Dragable());
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DragItem) {}
