// The hangar's module tab: the selected design's stats and module grid; its
// main button hands the design to the module editor with "SELECT". The two
// statics are the design the editor and the grid cells work on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/PointerEventData.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class UnitData;
class UIModuleGrid;
class UIShipDetailInfo;

class MenuShipManageModule : public MenuImmediatly<MenuShipManageModule>, public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageModule";

    static inline std::string _CurrentShip;
    static inline std::shared_ptr<UnitData> _CurrentShipData;

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<UIModuleGrid> _moduleGrid;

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
        MenuImmediatly<MenuShipManageModule>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_moduleGrid", _moduleGrid);
    }

private:
    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
