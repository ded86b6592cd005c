// The hangar's upgrade tab: the selected design's stats with its next level's
// price; its main button raises the design's level for that price.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/MenuImmediatly.h"
#include "game/units/IDragEventReciever.h"

namespace QXPackage::Vorlane {

class UnitData;
class UIShipDetailInfo;

class MenuShipManageUpgrade : public MenuImmediatly<MenuShipManageUpgrade>, public IDragEventReciever {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShipManageUpgrade";

    static inline std::string _CurrentShip;
    static inline std::shared_ptr<UnitData> _CurrentShipData;

    engine::Ref<UIShipDetailInfo> _uiInfo;
    engine::Ref<engine::ParticleSystem> _effUpgrade;

    void OnEnable() override;
    void OnDisable() override;
    void OnOwnedShipSelectChange(const std::string& shipId);
    void UpdateUI();
    // Raises the selected design's level when the wallet pays the price.
    void OnButtonSelectShip();

    void BeginDragEvent(const std::string& id, engine::PointerEventData& eventData) override;
    void DragEvent(const std::string& id, engine::PointerEventData& eventData) override;
    void EndDragEvent(const std::string& id, engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShipManageUpgrade>::Fields(v);
        v("_uiInfo", _uiInfo);
        v("_effUpgrade", _effUpgrade);
    }

private:
    bool _listening = false;
};

// The hangar tabs' drag over the showcase: spins the hangar showcase by the drag
// delta with its axes swapped.
void SpinHangarShowcase(const engine::PointerEventData& eventData);

}  // namespace QXPackage::Vorlane
