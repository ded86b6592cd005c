// The hangar's outfit tab: the selected design's stats; its main button hands
// the design to the parts editor with "SELECT".
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class UIShipDetailInfo;

class MenuShipManageOutfit : public MenuImmediatly<MenuShipManageOutfit>, public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageOutfit";

    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::RectTransform> _aShowcase;
    engine::Ref<UIShipDetailInfo> _uiInfo;

    void OnEnable() override;
    void OnDisable() override;
    void OnOwnedShipSelectChange(const std::string& shipId);
    void UpdateUI();
    void OnButtonSelectShip();

    void BeginDragEvent(const std::string& id, engine::PointerEventData& eventData) override;
    void DragEvent(const std::string& id, engine::PointerEventData& eventData) override;
    void EndDragEvent(const std::string& id, engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShipManageOutfit>::Fields(v);
        v("_tName", _tName);
        v("_aShowcase", _aShowcase);
        v("_uiInfo", _uiInfo);
    }

private:
    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
