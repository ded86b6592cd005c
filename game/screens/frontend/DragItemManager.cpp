/*
 * Keeps the type and source component of the item being carried and shows its picture at the
 * pointer. AssignItem starts the carrying, SetPos moves the picture and ReleaseItem ends it; the
 * first and last also tell listeners through static events. The payload is not stored: it is asked
 * from the source component each time, so it reflects the source's present state. While the
 * manager is enabled, a state change of any FsmEntity also releases the item.
 */
#include "game/screens/frontend/DragItemManager.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/ModuleModel.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/UIModuleDraggable.h"

namespace QXPackage::Vorlane {

namespace {

// Builds the listener for both subscribing and unsubscribing, so the two stay alike. The machine
// and state are ignored.
QXListener<engine::Fsm*, std::string> StateListener(DragItemManager* m) {
    return QXListener<engine::Fsm*, std::string>(
        m, [m](engine::Fsm* fsm, std::string state) { (void)fsm, (void)state, m->ReleaseItem(); });
}

}  // namespace

void DragItemManager::Awake() {
    Singleton<DragItemManager>::Awake();
    if (_anchor) _oItem = _anchor->sceneObject();
}

void DragItemManager::OnEnable() {
    // The canvas size is read on enabling, and SetPos scales by this stored copy.
    if (_mainCanvas)
        if (auto* rt = _mainCanvas->GetComponent<engine::RectTransform>()) _canvasRect = rt->CanvasRect();
    FsmEntity::_OnStateChange += StateListener(this);
    if (_oItem) _oItem->SetActive(false);
}

void DragItemManager::OnDisable() {
    FsmEntity::_OnStateChange -= StateListener(this);
}

IDragableItem* DragItemManager::DragItem() const {
    return dynamic_cast<IDragableItem*>(_dragItem.get());
}

std::any DragItemManager::Payload() const {
    IDragableItem* item = DragItem();
    return item ? item->GetItemObject() : std::any();
}

// Becomes false as soon as the source is null or yields no payload, even if ReleaseItem has not
// run.
bool DragItemManager::IsDragState() const {
    return Payload().has_value();
}

void DragItemManager::ShowFootprint(const std::shared_ptr<engine::Sprite>& icon, glm::ivec2 footprint) {
    if (_icon) _icon->sprite = icon;
    // With a unit size of 200, a 2 by 3 footprint becomes 400 by 600, before the grid scale is
    // applied to the anchor.
    if (_aSize) _aSize->sizeDelta = {_unitSize * float(footprint.x), _unitSize * float(footprint.y)};
    if (_anchor) _anchor->transform()->setLocalScale({_GridScale, _GridScale, _GridScale});
    if (_oItem) _oItem->SetActive(true);
}

void DragItemManager::AssignItem(const std::string& type, IDragableItem* item) {
    std::any payload = item ? item->GetItemObject() : std::any();
    if (!payload.has_value()) {
        ReleaseItem();
        return;
    }
    // Set before the type is examined, so the early returns below leave the item carried but do
    // not raise _OnDragItemRegist.
    _itemType = type;
    _dragItem = dynamic_cast<engine::Component*>(item);
    if (type == "module") {
        auto* handle = std::any_cast<engine::Ref<UIModuleDraggable>>(&payload);
        auto design = MenuShipManageModule::_CurrentShipData;
        auto row = design ? design->_Model() : nullptr;
        // The width must be above 0 because the index is divided by it next.
        if (!handle || !*handle || !row || row->_size.x <= 0) return;
        int index = (*handle)->_slotIndex;
        // Cells are numbered row by row: on a grid 5 wide, index 13 is x 3, y 2.
        auto module = design->GetModuleOverlapAt(index % row->_size.x, index / row->_size.x);
        auto model = module ? module->_Model() : nullptr;
        // Nothing under the handle: carried, but nothing shown and nothing a drop can use.
        if (!model) return;
        ShowFootprint(model->_iconInstall, {model->_size.x, model->_size.y});
    } else if (type == "moduleModel") {
        auto* model = std::any_cast<std::shared_ptr<ModuleModel>>(&payload);
        if (!model || !*model) return;
        ShowFootprint((*model)->_iconInstall, {(*model)->_size.x, (*model)->_size.y});
    } else {
        // Other types show the picture object as it stands, with no icon or size set.
        if (_oItem) _oItem->SetActive(true);
    }
    _OnDragItemRegist.Raise(type, payload);
}

// Also runs when nothing is carried; the release event is raised all the same, so listeners must
// cope with repeats.
void DragItemManager::ReleaseItem() {
    _itemType.clear();
    _dragItem = nullptr;
    if (_oItem) _oItem->SetActive(false);
    _OnDragItemRelease.Raise();
}

void DragItemManager::SetPos(glm::vec2 pos) {
    // Kept in screen pixels, because DropItem compares it with the pointer position; just the
    // picture is converted to canvas units.
    _pos = pos;
    if (!_anchor) return;
    float w = float(engine::Application::screenWidth()), h = float(engine::Application::screenHeight());
    if (w <= 0 || h <= 0) return;
    // On a screen 1920 wide with a canvas 960 wide, pointer x 480 becomes 240.
    _anchor->anchoredPosition = {pos.x * _canvasRect.width / w, pos.y * _canvasRect.height / h};
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DragItemManager) {}
