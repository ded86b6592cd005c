/*
 * Stores the map id campaign01 in the shared GameState and then sends SELECT to the state machine;
 * the id goes in first so that whatever reacts to the event can already read it.
 */
#include "game/screens/frontend/MenuCustomSelect.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ModelStable.h"
#include "game/data/GameState.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuCustomSelect) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Start", &MenuCustomSelect::ButtonAct_Start);
    type.Method("OnBackEvent", &MenuCustomSelect::OnBackEvent);
}

void MenuCustomSelect::ButtonAct_Start() {
    engine::Log::Info("campaign01");
    // Without a GameState the id is not stored, yet SELECT is still sent.
    if (auto state = ModelStable<GameState>::Instance()) state->_mapID = "campaign01";
    FsmEntity::SendEvent("SELECT");
}

void MenuCustomSelect::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
