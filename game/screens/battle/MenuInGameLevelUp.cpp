/*
 * Fills the menu from GameState::_planetUp on enable: the header and showcase first, then the
 * options drawn for the planet, one per slot. Each shown slot is given this menu, and TakeChoice
 * is the gate that grants one choice per Init.
 */
#include "game/screens/battle/MenuInGameLevelUp.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/GameState.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetLevel.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/UISlotLvUp.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGameLevelUp) {
    type.BaseType<Menu>();
}

void MenuInGameLevelUp::OnEnable() {
    Init(GameState::_planetUp);
}

void MenuInGameLevelUp::Init(std::shared_ptr<PlanetData> data) {
    _planetData = std::move(data);
    _chosen = false;
    if (!_planetData) {
        engine::Log::Warning("MenuInGameLevelUp: no planet levels up; nothing to choose");
        // An empty list deactivates the slots, so none stays up from an earlier opening.
        UpdateUI({});
        return;
    }
    InitUI();
    UpdateUI(_planetData->GetRandomOptions());
}

void MenuInGameLevelUp::InitUI() {
    // Shows the level after the current one: _level 2 reads as 3.
    if (_tLevel) _tLevel->SetText(fmt::format("{} {}", Localization::Get("level"), _planetData->_level + 1));
    _renderGridType.Select(-1);
    MenuInGameMakeList::ShowPlanet(_renderCentralState, _planetData->_type, _planetData->_typeNo,
                                   _planetData->_modelNo);
}

void MenuInGameLevelUp::UpdateUI(const std::vector<std::shared_ptr<PlanetLevel>>& options) {
    engine::Log::Infof("렙업 가능수 : {0}", options.size());
    for (size_t i = 0; i < _slotPlanetLv.size(); ++i) {
        UISlotLvUp* slot = _slotPlanetLv[i].get();
        if (!slot) continue;
        // A null option hides its slot just as a missing one does.
        bool used = i < options.size() && options[i];
        slot->sceneObject()->SetActive(used);
        if (used) slot->Init(this, _planetData, options[i]);
    }
}

bool MenuInGameLevelUp::TakeChoice() {
    if (_MenuLifeStep() != MenuLifeStep::Live || _chosen) return false;
    // Set only on success, so a call refused before the menu is Live does not use up the choice.
    _chosen = true;
    return true;
}

void MenuInGameLevelUp::CloseMenu() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
