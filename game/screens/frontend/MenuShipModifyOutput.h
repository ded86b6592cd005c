// The parts editor: the design's model in the customise view with the count
// of placed parts, buttons to add a part from the catalogue or to pick a
// placed one, and drags over the view that spin it. Every change goes to the
// design's part record at once; back keeps it, cancel (asking first when
// anything changed) puts back the copy taken when the design's edit began.
// The copy belongs to one design: editing another design starts afresh.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabSelectValue.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class DragSpin;
class ShipCustomInfo;

class MenuShipModifyOutput : public MenuImmediatly<MenuShipModifyOutput>,
                             public IMenuManagerEventHandler,
                             public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipModifyOutput";

    engine::Ref<DragSpin> _dragSpin;
    std::string _shipId;
    // 1 in the menu state "add", 2 in "select", 0 otherwise.
    TabSelectValue _controlState;
    engine::Ref<engine::SceneObject> _btnAddParts;
    engine::Ref<engine::SceneObject> _btnSelectParts;
    engine::Ref<engine::Text> _tPartsQuantity;
    glm::vec2 _lerpDragSpin{0};
    std::shared_ptr<ShipCustomInfo> _shipCustomInfoOriginal;
    // The design whose part record _shipCustomInfoOriginal copies.
    std::string _originalShipId;
    bool _isInEditing = false;
    bool _isInited = false;

    void OnEnable() override;
    void OnDisable() override;
    void StateChange(const std::string& menuState) override;
    using Menu::StateChange;

    void Init(const std::string& shipId);
    void OnPartsListChange();
    void OnButtonAddParts();
    void OnButtonSelectParts();
    void CallbackPartsSelect(const std::string& partsId);
    void OnButtonCancel();
    void CallbackCancel();
    void OnBackEvent() override;

    void BeginDragEvent(const std::string& id, engine::PointerEventData& data) override;
    void DragEvent(const std::string& id, engine::PointerEventData& data) override;
    void EndDragEvent(const std::string& id, engine::PointerEventData& data) override;

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShipModifyOutput>::Fields(v);
        v("_dragSpin", _dragSpin);
        v("_controlState", _controlState);
        v("_btnAddParts", _btnAddParts);
        v("_btnSelectParts", _btnSelectParts);
        v("_tPartsQuantity", _tPartsQuantity);
    }
};

}  // namespace QXPackage::Vorlane
