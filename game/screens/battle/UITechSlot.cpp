/*
 * Draws one tech as a slot. Both Init overloads and OnEnable look _tech up by id and finish in
 * UpdateUI, which redraws everything from team 0's progress. Between OnEnable and OnDisable the
 * slot listens for tech changes in the play data, and a press hands _tech to the ITechSelect given
 * through SetParentUI.
 */
#include "game/screens/battle/UITechSlot.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Pref.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PrefGame.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/ITechSelect.h"
#include "game/screens/battle/TechUi.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UITechSlot) {
    type.Method("OnButtonSelect", &UITechSlot::OnButtonSelect);
}

namespace techui {

int32_t PlayerPlanetCount() {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(0) : nullptr;
    return side ? int32_t(side->_ownedPlanets.size()) : 0;
}

}  // namespace techui

namespace {

using TechListener = QXListener<int32_t, TechType>;

}  // namespace

void UITechSlot::Init(const std::string& id) {
    _id = id;
    _tech = Tech::GetTech(id);
    UpdateUI();
}

void UITechSlot::Init(TechType id) {
    Init(Tech::GetTypeToID(id));
}

void UITechSlot::OnEnable() {
    // An id from the scene fields or an earlier Init is looked up again, so a slot with a preset
    // id needs no Init call.
    if (!_id.empty()) {
        _tech = Tech::GetTech(_id);
        if (!_tech) engine::Log::Warningf("UITechSlot: no tech '{}'", _id);
        UpdateUI();
    }
    auto user = UserData::Instance;
    _game = user ? user->GetPlayData() : nullptr;
    if (_game) _game->_onTechChange += TechListener(this, &UITechSlot::UpdateTech);
}

void UITechSlot::OnDisable() {
    // Uses the play data kept since OnEnable, because UserData may hold a different one by now.
    if (_game) _game->_onTechChange -= TechListener(this, &UITechSlot::UpdateTech);
    _game = nullptr;
}

void UITechSlot::UpdateTech(int32_t teamID, TechType type) {
    if (_tech && type == _tech->_type) engine::Log::Infof("UpdateTech : {0}", teamID);
    // A change to any tech redraws the slot, since learning another one can make this one
    // learnable.
    if (teamID <= 0) UpdateUI();
}

void UITechSlot::UpdateUI() {
    if (!_tech) return;
    if (_icon) {
        _icon->sprite = _tech->_icon;
        _icon->setEnabled(_icon->sprite != nullptr);
    }
    if (_tName) _tName->SetText(_tech->Name());
    if (_state.Length() == 0) return;
    auto tuning = Pref<PrefGame>::Instance();
    if (Tech::IsLearned(_tech->id, 0)) {
        if (_effActive) _effActive->setEnabled(false);
        _state.Select(0);
        // Clears the grey material of the locked state, which would otherwise stay on the icon.
        if (_icon) _icon->material = nullptr;
    } else if (Tech::IsLearnable(_tech->id, 0)) {
        if (_effActive) _effActive->setEnabled(true);
        _state.Select(2);
        if (_icon) _icon->material = nullptr;
        if (_tCost) _tCost->SetText(_tech->CostString(techui::PlayerPlanetCount(), 0));
    } else {
        if (_effActive) _effActive->setEnabled(false);
        if (_icon) _icon->material = tuning ? tuning->_matUIGrayscale : nullptr;
        _state.Select(1);
    }
}

void UITechSlot::OnButtonSelect() {
    engine::Log::Info("select " + _id);
    if (_techSelect) _techSelect->SelectTech(_tech);
}

}  // namespace QXPackage::Vorlane
