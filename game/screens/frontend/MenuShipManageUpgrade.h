// The hangar's upgrade tab: the selected design's stats with its next level's
// price; its main button raises the design's level for that price.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ParticleSystem.h"
#include "game/screens/frontend/HangarTabMenu.h"

namespace QXPackage::Vorlane {

class UnitData;

class MenuShipManageUpgrade : public HangarTabMenu<MenuShipManageUpgrade> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageUpgrade";

    static inline std::string _CurrentShip;
    static inline std::shared_ptr<UnitData> _CurrentShipData;

    engine::Ref<engine::ParticleSystem> _effUpgrade;

    void OnOwnedShipSelectChange(const std::string& shipId);
    void UpdateUI();
    // Raises the selected design's level when the wallet pays the price.
    void OnButtonSelectShip();

    template <class V>
    void Fields(V& v) {
        HangarTabMenu<MenuShipManageUpgrade>::Fields(v);
        v("_effUpgrade", _effUpgrade);
    }
};

}  // namespace QXPackage::Vorlane
