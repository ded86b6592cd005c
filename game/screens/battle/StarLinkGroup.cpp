/*
 * Shows one pooled line for each chosen ship, as far as the pool reaches. The choice and the
 * link's position are static GameState fields; while this is enabled, a change of the list reruns
 * UpdateComp over the whole pool.
 */
#include "game/screens/battle/StarLinkGroup.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameState.h"
#include "game/data/UserData.h"
#include "game/screens/battle/StarLinkLine.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(StarLinkGroup) {}

void StarLinkGroup::OnEnable() {
    // Without user data nothing is subscribed and _listening stays false, so OnDisable has nothing
    // to undo.
    if (!UserData::Instance) return;
    GameState::_OnStarLinkConnectiedShipListChange += QXListener<>(this, &StarLinkGroup::UpdateComp);
    _listening = true;
    UpdateComp();
}

void StarLinkGroup::OnDisable() {
    if (!_listening) return;
    GameState::_OnStarLinkConnectiedShipListChange -= QXListener<>(this, &StarLinkGroup::UpdateComp);
    _listening = false;
}

void StarLinkGroup::UpdateComp() {
    const auto& chosen = GameState::_starLinkConnectedShip;
    // Stays 0 when there is no controller, so the lines then take state 1.
    size_t room = 0;
    if (!chosen.empty())
        if (auto* c = GameController::Instance())
            room = c->GetPointsFromStarlink(GameState::_starLinkPoint).size();
    for (size_t i = 0; i < _linePools.size(); ++i) {
        StarLinkLine* line = _linePools[i].get();
        if (!line) continue;
        bool shown = i < chosen.size() && chosen[i];
        line->sceneObject()->SetActive(shown);
        if (!shown) continue;
        line->Init(chosen[i]->_currentGrid, GameState::_starLinkPoint);
        // The state is shared by the whole group: 3 ships for 2 free cells put all three lines in
        // state 1, not just the third.
        line->SetState(chosen.size() > room ? 1 : 0);
    }
}

}  // namespace QXPackage::Vorlane
