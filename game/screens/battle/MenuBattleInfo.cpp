/*
 * Shows both sides of a simulated battle in two rows of slots. On enabling, the panel colours the
 * sides, subscribes to the controller's damage event and fills each slot from the agent and the
 * attack order at the same index. Each damage event then goes through UpdateUI, which rewrites
 * just the hit points, so type icons and colours stay as they were filled. Drags feed the spin of
 * the showcase, and the skip button hands over to the controller.
 */
#include "game/screens/battle/MenuBattleInfo.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/AttackOrder.h"
#include "game/data/GameSimulData.h"
#include "game/data/GameState.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefShip.h"
#include "game/data/SpaceUnitData.h"
#include "game/screens/battle/ModalUnitInfo.h"
#include "game/screens/battle/UISlotBattleShip.h"
#include "game/units/Agent.h"
#include "game/units/DragSpin.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuBattleInfo) {
    type.BaseType<Menu>();
    // The handler is registered under this string, so a rename of the method has to keep the two
    // in step.
    type.Method("OnButtonSkip", &MenuBattleInfo::OnButtonSkip);
}

namespace {

// White stands in when there is no game state or the team lies outside the colour list, negative
// numbers included.
engine::Color TeamColour(int32_t team) {
    auto state = GameState::Instance();
    if (!state || team < 0 || size_t(team) >= state->_teamColor.size()) return engine::Color::White();
    return state->_teamColor[size_t(team)];
}

GridMover* UnitOf(const std::vector<AttackOrder>& orders, size_t i) {
    return i < orders.size() ? orders[i]._attacker.get() : nullptr;
}

// Hit points as the panel shows them: rounded half to even, never below 0.
int32_t ShownHp(double hp) {
    // A ship with 0.4 left shows 0, while 2.5 shows 2 and 3.5 shows 4.
    return std::max(0, int32_t(std::nearbyint(hp)));
}

}  // namespace

void MenuBattleInfo::OnEnable() {
    UpdateTeamColor();
    if (auto* c = GameController::Instance()) {
        c->onDamageSimule += QXListener<>(this, &MenuBattleInfo::UpdateUI);
        // Remembers that the listener was added, so OnDisable removes it just when there is one.
        _listened = true;
    }
    auto* c = GameController::Instance();
    auto simul = GameSimulData::Instance();
    static const std::vector<engine::Ref<Agent>> none;
    static const std::vector<AttackOrder> noOrders;
    FillSlots(_ship, c ? c->_playerList : none, simul ? simul->_attackerList : noOrders);
    FillSlots(_target, c ? c->_enemyList : none, simul ? simul->_counterList : noOrders);
}

void MenuBattleInfo::OnDisable() {
    // The controller can be gone before the panel closes, so it is looked up again here.
    if (_listened)
        if (auto* c = GameController::Instance())
            c->onDamageSimule -= QXListener<>(this, &MenuBattleInfo::UpdateUI);
    _listened = false;
}

void MenuBattleInfo::UpdateTeamColor() {
    auto simul = GameSimulData::Instance();
    if (!simul) return;
    // The first order of each list speaks for its whole side; a side without one keeps the colour
    // it had.
    GridMover* attacker = UnitOf(simul->_attackerList, 0);
    GridMover* defender = UnitOf(simul->_counterList, 0);
    if (_teamColor.size() > 0 && _teamColor[0] && attacker)
        _teamColor[0]->color = TeamColour(attacker->_teamID);
    if (_teamColor.size() > 1 && _teamColor[1] && defender)
        _teamColor[1]->color = TeamColour(defender->_teamID);
}

// Slot, agent and order are matched by index, so the lists must be in the same order. The agents
// decide how many slots show: with five slots and three agents the last two are hidden.
void MenuBattleInfo::FillSlots(std::vector<engine::Ref<UISlotBattleShip>>& slots,
                               const std::vector<engine::Ref<Agent>>& agents,
                               const std::vector<AttackOrder>& orders) {
    auto tuning = PrefGame::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        UISlotBattleShip* slot = slots[i].get();
        if (!slot) continue;
        bool shown = i < agents.size();
        slot->sceneObject()->SetActive(shown);
        if (!shown) continue;
        GridMover* unit = UnitOf(orders, i);
        Agent* agent = agents[i].get();
        // The ordered unit's team comes first, then the agent's, and 0 if both are missing.
        int32_t team = unit ? unit->_teamID : agent ? agent->_teamID : 0;
        engine::Color colour = TeamColour(team);
        if (slot->_shipGuage) {
            // The gauge gets a half-transparent copy, so the type background below keeps the full
            // colour.
            engine::Color gauge = colour;
            gauge.a = 0.5f;
            slot->_shipGuage->color = gauge;
        }
        auto info = unit ? unit->GetShipInfo() : nullptr;
        if (slot->_iconType && tuning && info)
            if (auto pref = tuning->GetPrefShip(info->_type)) slot->_iconType->sprite = pref->_icon;
        if (slot->_iconTypeBg) slot->_iconTypeBg->color = colour;
        if (agent) {
            if (slot->_shipGuage)
                slot->_shipGuage->fillAmount =
                    ModalUnitInfo::HpFill(ShownHp(agent->cHP), ShownHp(agent->mHP));
            if (slot->_shipHP)
                slot->_shipHP->SetText(UISlotBattleShip::HpText(ShownHp(agent->cHP), ShownHp(agent->mHP)));
        }
    }
}

// Stops at the shorter list and leaves visibility alone, so an agent added after OnEnable doesn't
// bring up a hidden slot.
void MenuBattleInfo::RefreshSlots(std::vector<engine::Ref<UISlotBattleShip>>& slots,
                                  const std::vector<engine::Ref<Agent>>& agents) {
    for (size_t i = 0; i < slots.size() && i < agents.size(); ++i) {
        UISlotBattleShip* slot = slots[i].get();
        Agent* agent = agents[i].get();
        if (!slot || !agent) continue;
        int32_t hp = ShownHp(agent->cHP), maximum = ShownHp(agent->mHP);
        if (slot->_shipGuage) slot->_shipGuage->fillAmount = ModalUnitInfo::HpFill(hp, maximum);
        if (slot->_shipHP) slot->_shipHP->SetText(UISlotBattleShip::HpText(hp, maximum));
    }
}

void MenuBattleInfo::UpdateUI() {
    auto* c = GameController::Instance();
    if (!c) return;
    RefreshSlots(_ship, c->_playerList);
    RefreshSlots(_target, c->_enemyList);
}

void MenuBattleInfo::OnButtonSkip() {
    GameController::SkipSimulation2();
}

void MenuBattleInfo::BeginDragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    (void)data;
}

void MenuBattleInfo::DragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    // The axes are swapped, as a sideways drag turns the model about its vertical axis: a drag of
    // (5, 2) gives (2, 5).
    if (_spin) _spin->_spinVelocity = {data.delta.y, data.delta.x};
}

void MenuBattleInfo::EndDragEvent(int id, const engine::PointerEventData& data) {
    (void)id;
    (void)data;
}

}  // namespace QXPackage::Vorlane
