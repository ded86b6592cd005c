/*
 * Turns a stage index into a dot's look by comparing it with the player's cleared and saved stage
 * indices.
 */
#include "game/screens/frontend/UIStageTrail.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIStageTrail) {
    type.Method("Init", &UIStageTrail::Init);
}

void UIStageTrail::Init(int n) {
    auto user = UserData::Instance;
    int c = user ? user->_clearedStageIndex : -1;
    int k = user ? user->GetSavedStageIndex(1) : -1;
    // A dot before the first stage (a short history) stands for no stage.
    if (sceneObject()) sceneObject()->SetActive(n >= 0);
    if (n < 0) return;
    // With c = 4, stages 0 to 4 give 0, stage 5 gives 1 and later ones 2. Without a user c is -1,
    // so stage 0 is next.
    int colour = n <= c ? 0 : (n == c + 1 ? 1 : 2);
    _state.Select(colour == 2 ? 1 : 0);
    if (_iSlot && size_t(colour) < _colorState.size()) _iSlot->color = _colorState[size_t(colour)];
    if (colour < 2 && _tStageNum) _tStageNum->SetText(std::to_string(n + 1));
    if (_oSaved) _oSaved->SetActive(n == k);
}

}  // namespace QXPackage::Vorlane
