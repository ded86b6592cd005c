// The panel of the detailed battle scene: one slot per ship of the attacking
// and of the defending side with type, team colour and hit points, refreshed on
// every damage event, the two sides' colours and a skip button; the showcase
// spins from drags.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class Agent;
class DragSpin;
class UISlotBattleShip;
struct AttackOrder;

class MenuBattleInfo : public MenuImmediatly<MenuBattleInfo> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuBattleInfo";

    std::vector<engine::Ref<UISlotBattleShip>> _ship;
    std::vector<engine::Ref<UISlotBattleShip>> _target;
    engine::Ref<DragSpin> _spin;
    std::vector<engine::Ref<engine::Image>> _teamColor;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTeamColor();
    void UpdateUI();
    void OnButtonSkip();
    void BeginDragEvent(int id, const engine::PointerEventData& data);
    void DragEvent(int id, const engine::PointerEventData& data);
    void EndDragEvent(int id, const engine::PointerEventData& data);

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuBattleInfo>::Fields(v);
        v("_ship", _ship);
        v("_target", _target);
        v("_spin", _spin);
        v("_teamColor", _teamColor);
    }

private:
    void FillSlots(std::vector<engine::Ref<UISlotBattleShip>>& slots,
                   const std::vector<engine::Ref<Agent>>& agents, const std::vector<AttackOrder>& orders);
    void RefreshSlots(std::vector<engine::Ref<UISlotBattleShip>>& slots,
                      const std::vector<engine::Ref<Agent>>& agents);
    bool _listened = false;
};

}  // namespace QXPackage::Vorlane
