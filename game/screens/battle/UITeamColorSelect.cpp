/*
 * Lets the player pick a team colour and keeps the mark on the choice. Awake wires each slot's
 * button to its index; a valid choice is stored in the options and UpdateUI then repaints the
 * slots and starts MoveMark. The mark moves at the end of the frame, when PlaceMark reads the
 * stored choice afresh.
 */
#include "game/screens/battle/UITeamColorSelect.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefStandard.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UITeamColorSelect) {
    type.Method("OnButtonSelect", &UITeamColorSelect::OnButtonSelect);
    type.Method("OnButtonClose", &UITeamColorSelect::OnButtonClose);
}

// With four colours, a stored 3 gives 3, while 4 or -1 gives 0. An empty palette also gives 0, so
// callers must still check that index against their own list.
int32_t UITeamColorSelect::ChosenColor() {
    auto options = PrefStandard::Instance();
    auto tuning = PrefGame::Instance();
    int32_t id = options ? options->teamColorId : 0;
    int32_t n = tuning ? int32_t(tuning->_teamColors.size()) : 0;
    return id >= 0 && id < n ? id : 0;
}

void UITeamColorSelect::Init(std::function<void()> callback) {
    _callback = std::move(callback);
}

void UITeamColorSelect::Awake() {
    for (size_t i = 0; i < _iSlot.size(); ++i) {
        if (!_iSlot[i]) continue;
        auto* button = _iSlot[i]->sceneObject()->GetComponent<engine::Button>();
        auto* parent = _iSlot[i]->transform()->parent();
        // The slot's own button wins; the parent's is used only when the slot has none. A slot
        // with neither is skipped and cannot be chosen.
        if (!button && parent) button = parent->sceneObject()->GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<UITeamColorSelect> self(this);
        // Copied into the listener by value, so each button keeps its own index after the loop
        // moves on.
        int index = int(i);
        button->onClick.AddListener([self, index] {
            if (self) self->OnButtonSelect(index);
        });
    }
}

void UITeamColorSelect::OnEnable() {
    UpdateUI();
}

void UITeamColorSelect::UpdateUI() {
    auto tuning = PrefGame::Instance();
    for (size_t i = 0; i < _iSlot.size(); ++i)
        if (_iSlot[i] && tuning && i < tuning->_teamColors.size()) _iSlot[i]->color = tuning->_teamColors[i];
    // A refresh while the picker is inactive still recolours the slots but leaves the mark;
    // OnEnable refreshes again.
    if (sceneObject() && sceneObject()->activeInHierarchy()) StartRoutine(MoveMark());
}

engine::Routine UITeamColorSelect::MoveMark() {
    // The layout places the slots during the frame; the mark follows once it has.
    co_await engine::EndOfFrame();
    PlaceMark();
}

void UITeamColorSelect::PlaceMark() {
    size_t chosen = size_t(ChosenColor());
    if (!_aSelect || chosen >= _iSlot.size() || !_iSlot[chosen]) return;
    auto* parent = _iSlot[chosen]->transform()->parent();
    auto* rect = parent ? parent->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    // The position comes from the slot's parent, not the slot image, and is copied without
    // conversion, so the mark must share that parent's anchoring frame.
    if (rect) _aSelect->anchoredPosition = rect->anchoredPosition;
}

void UITeamColorSelect::OnButtonSelect(int index) {
    engine::Log::Info("ss " + std::to_string(index));
    auto tuning = PrefGame::Instance();
    // Rejected before the option is written, so an index outside the palette never gets stored
    // from here.
    if (!tuning || index < 0 || index >= int(tuning->_teamColors.size())) {
        engine::Log::Warningf("UITeamColorSelect: no colour {} in the palette", index);
        return;
    }
    if (auto options = PrefStandard::Instance()) options->teamColorId = index;
    UpdateUI();
}

void UITeamColorSelect::OnButtonClose() {
    // Runs before the picker is hidden, so the callback still finds it active.
    if (_callback) _callback();
    if (sceneObject()) sceneObject()->SetActive(false);
}

}  // namespace QXPackage::Vorlane
