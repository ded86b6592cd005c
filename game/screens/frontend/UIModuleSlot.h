// One cell of a design's module grid: the install icon of the module whose
// origin is here, sized to its footprint; otherwise empty or covered by a
// module whose origin is elsewhere. A tap opens the module's details, whose
// remove button takes it off the design.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/TabSelectValue.h"
#include "game/screens/frontend/IDragableItem.h"

namespace QXPackage::Vorlane {

class ModuleData;
class ModuleModel;

class UIModuleSlot : public engine::Behaviour, public IDragableItem {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIModuleSlot";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::RectTransform> _aSize;
    float _unitSize = 200;
    std::shared_ptr<ModuleData> _data;
    std::shared_ptr<ModuleModel> _model;
    // 0 a module's origin, 1 empty, 2 covered by a module whose origin is elsewhere.
    TabSelectValue _state;
    int _slotType = 0;
    int _posX = 0, _posY = 0;

    void Init(std::shared_ptr<ModuleData> moduleData, int posX, int posY);
    void UpdateUI();
    void OnButtonSelect();
    void CallbackModule(int type);

    std::any GetItemObject() override { return _data ? std::any(_data) : std::any(); }
    int GetSlotType() override { return _slotType; }
    engine::ScrollRect* GetScrollUI() override { return nullptr; }

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_aSize", _aSize);
        v("_unitSize", _unitSize);
        v("_state", _state);
        v("_slotType", _slotType);
    }
};

}  // namespace QXPackage::Vorlane
