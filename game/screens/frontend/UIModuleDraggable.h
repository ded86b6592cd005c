// The drag handle of one module grid cell: picking it up carries the fitted
// module that covers its cell (the payload is the handle itself); a tap opens
// that module's details, whose remove button takes it off the design.
#pragma once

#include <any>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/screens/frontend/IDragableItem.h"

namespace QXPackage::Vorlane {

class ModuleData;

class UIModuleDraggable : public engine::Behaviour, public IDragableItem {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIModuleDraggable";

    int _slotIndex = 0;  // the grid cell, row by row
    int _slotType = 0;

    // The fitted module covering this handle's cell on the edited design, or null.
    std::shared_ptr<ModuleData> CoveringModule() const;

    void OnButtonSelectOnDragField();
    void CallbackModule(int type);

    std::any GetItemObject() override;
    int GetSlotType() override { return _slotType; }
    engine::ScrollRect* GetScrollUI() override;

    template <class V>
    void Fields(V& v) {
        v("_slotIndex", _slotIndex);
        v("_slotType", _slotType);
    }
};

}  // namespace QXPackage::Vorlane
