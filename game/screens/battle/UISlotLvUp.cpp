/*
 * Shows one level-up option and applies it when tapped. Init stores the menu, planet and level and
 * redraws; a tap must first win the menu's single choice through TakeChoice, then changes the
 * planet and closes the menu.
 */
#include "game/screens/battle/UISlotLvUp.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetLevel.h"
#include "game/screens/battle/MenuInGameLevelUp.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UISlotLvUp) {
    type.Method("ButtonAct_Select", &UISlotLvUp::ButtonAct_Select);
}

void UISlotLvUp::Init(MenuInGameLevelUp* parent, std::shared_ptr<PlanetData> planet,
                      std::shared_ptr<PlanetLevel> planetLv) {
    _parent = parent;
    _planet = std::move(planet);
    _planetLv = std::move(planetLv);
    UpdateUI();
}

void UISlotLvUp::UpdateUI() {
    // Cleared before the level is tested, so a reused slot loses its old mark even when it is
    // given no level.
    if (_oSelected) _oSelected->SetActive(false);
    if (!_planetLv) return;
    if (_tCategoryName) _tCategoryName->SetText(_planetLv->Name());
    if (_tName) _tName->SetText(_planetLv->Desc());
    if (_iIcon) {
        _iIcon->sprite = _planetLv->_icon;
        _iIcon->setEnabled(_iIcon->sprite != nullptr);
    }
}

void UISlotLvUp::ButtonAct_Select() {
    // One option per opening, and none while the menu opens or closes.
    if (!_parent || !_parent->TakeChoice()) return;
    engine::Log::Info("select!!");
    Audio::PlayOneShot("complete");
    // Without a planet or a level nothing is applied, yet the menu still closes because the choice
    // is already spent.
    if (_planet && _planetLv) _planet->ApplyLevelUp(*_planetLv);
    _parent->CloseMenu();
    if (_oSelected) _oSelected->SetActive(true);
}

}  // namespace QXPackage::Vorlane
