// The hangar's module tab: the selected design's stats and module grid; its
// main button hands the design to the module editor with "SELECT". The two
// statics are the design the editor and the grid cells work on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/screens/frontend/HangarTabMenu.h"

namespace QXPackage::Vorlane {

class UnitData;
class UIModuleGrid;

class MenuShipManageModule : public HangarTabMenu<MenuShipManageModule> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageModule";

    static inline std::string _CurrentShip;
    static inline std::shared_ptr<UnitData> _CurrentShipData;

    engine::Ref<UIModuleGrid> _moduleGrid;

    void OnOwnedShipSelectChange(const std::string& shipId);
    void UpdateUI();
    void OnButtonSelectShip();

    template <class V>
    void Fields(V& v) {
        HangarTabMenu<MenuShipManageModule>::Fields(v);
        v("_moduleGrid", _moduleGrid);
    }
};

}  // namespace QXPackage::Vorlane
