/*
 * Decides whether a drop on this object counts and, if so, calls DropItemAction. While enabled it
 * listens for items being picked up and released, and it keeps the first draggable component
 * beside it to report a slot type. The pick-up, release and drop hooks are empty here, for derived
 * targets to fill in.
 */
#include "game/screens/frontend/DropItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/screens/frontend/DragItem.h"
#include "game/screens/frontend/DragItemManager.h"

namespace QXPackage::Vorlane {

namespace {

QXListener<std::string, std::any> RegistListener(DropItem* d) {
    return QXListener<std::string, std::any>(d, &DropItem::OnDragItemRegist);
}
QXListener<> ReleaseListener(DropItem* d) {
    return QXListener<>(d, &DropItem::OnDragItemRelease);
}

}  // namespace

int DropItem::SlotState() const {
    auto* item = dynamic_cast<IDragableItem*>(_di.get());
    // Without a draggable component the state is 0.
    return item ? item->GetSlotType() : 0;
}

void DropItem::OnEnable() {
    _dm = DragItemManager::Instance();
    _di = nullptr;
    for (auto& c : sceneObject()->components())
        if (!c->isDestroyPending() && dynamic_cast<IDragableItem*>(c.get())) {
            _di = c.get();
            break;
        }
    DragItemManager::_OnDragItemRegist += RegistListener(this);
    DragItemManager::_OnDragItemRelease += ReleaseListener(this);
}

void DropItem::OnDisable() {
    DragItemManager::_OnDragItemRegist -= RegistListener(this);
    DragItemManager::_OnDragItemRelease -= ReleaseListener(this);
}

void DropItem::OnDrop(engine::PointerEventData& data) {
    // Looked up again in case the manager did not exist yet when this target was enabled.
    if (!_dm) _dm = DragItemManager::Instance();
    if (DragItem::_BlockDrag || !_dm || !_dm->IsDragState()) return;
    glm::vec2 d = data.position - _dm->_pos;
    // Compares squared pixels: an offset of (60, 70) gives 8500 and counts, while (60, 80) gives
    // exactly 10000 and does not.
    if (d.x * d.x + d.y * d.y < 10000) DropItemAction();
}

void DropItem::OnDragItemRegist(std::string type, std::any item) {
    (void)type;
    (void)item;
}

void DropItem::OnDragItemRelease() {}

void DropItem::DropItemAction() {}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DropItem) {}
