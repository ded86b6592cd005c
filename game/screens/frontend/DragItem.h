// A drag source of the hangar's drag and drop, on a list cell or a module grid
// handle. A gesture first scrolls the list it sits in; once the pointer has
// moved more than 100 pixels in the direction that picks the item up, the
// item is carried (DragItemManager) until the drag ends. A gesture that moved
// more than 100 pixels across that direction first is a scroll to its end.
// Engine order: begin, drag..., the drop on the target under the pointer, end.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonFields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/frontend/IDragableItem.h"

namespace QXPackage::Vorlane {

class DragItem : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DragItem";

    enum class DragDirection { Horizontal = 0, Vertical = 1, Both = 2 };

    // The object whose item is being dragged now, or null.
    static inline engine::Ref<engine::SceneObject> _DragSource;
    // Drags only scroll and drops are ignored (nothing in the game sets it).
    static inline bool _BlockDrag = false;
    // The current gesture has become a scroll.
    static inline bool _lockDragAndClick = false;
    // How far (pixels, strictly more) the pointer must move to pick up or to scroll.
    static constexpr float kThreshold = 100;

    std::string _itemType;
    glm::vec2 _dragStartPos{0};
    bool _dragState = false;
    engine::Ref<engine::Component> _dragableItem;
    engine::Ref<engine::ScrollRect> _scrollUI;
    DragDirection _dragDirection = DragDirection::Both;

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    virtual void DragItemAction();

    IDragableItem* Dragable() const;
    bool OwnsDrag() const;

    template <class V>
    void Fields(V& v) {
        v("_itemType", _itemType);
        v("_dragDirection", _dragDirection);
    }
};

}  // namespace QXPackage::Vorlane

template <>
struct engine::EnumNames<QXPackage::Vorlane::DragItem::DragDirection> {
    using D = QXPackage::Vorlane::DragItem::DragDirection;
    static constexpr std::array<std::pair<std::string_view, D>, 3> entries{
        {{"Horizontal", D::Horizontal}, {"Vertical", D::Vertical}, {"Both", D::Both}}};
};
