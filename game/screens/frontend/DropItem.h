// A drop target of the hangar's drag and drop. A drop counts only while an
// item is carried and when the pointer is within 100 pixels of where the
// carried picture was last placed; the kinds decide what a drop does.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "game/screens/frontend/IDragableItem.h"

namespace QXPackage::Vorlane {

class DragItemManager;

class DropItem : public engine::Behaviour, public engine::IDropHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DropItem";

    int _slotIndex = -1;  // the grid cell, row by row; below 0 for none
    engine::Ref<DragItemManager> _dm;
    engine::Ref<engine::Component> _di;

    int SlotState() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDrop(engine::PointerEventData& data) override;
    virtual void OnDragItemRegist(std::string type, std::any item);
    virtual void OnDragItemRelease();
    virtual void DropItemAction();

    template <class V>
    void Fields(V& v) {
        v("_slotIndex", _slotIndex);
    }
};

}  // namespace QXPackage::Vorlane
