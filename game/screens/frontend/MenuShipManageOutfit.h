// The hangar's outfit tab: the selected design's stats; its main button hands
// the design to the parts editor with "SELECT".
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/frontend/HangarTabMenu.h"

namespace QXPackage::Vorlane {

class MenuShipManageOutfit : public HangarTabMenu<MenuShipManageOutfit> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageOutfit";

    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::RectTransform> _aShowcase;

    void OnOwnedShipSelectChange(const std::string& shipId);
    void UpdateUI();
    void OnButtonSelectShip();

    template <class V>
    void Fields(V& v) {
        HangarTabMenu<MenuShipManageOutfit>::Fields(v);
        v("_tName", _tName);
        v("_aShowcase", _aShowcase);
    }
};

}  // namespace QXPackage::Vorlane
