/*
 * Init stores the cell and colours the icon through SetColor. SetColorUse recolours only the two
 * sprites, so the model keeps its team material, and a later SetColor undoes it.
 */
#include "game/units/UIBuilding.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameState.h"
#include "game/units/TeamColorSet.h"

namespace QXPackage::Vorlane {

void UIBuilding::Init(int32_t teamID, Point grid) {
    _grid = grid;
    SetColor(teamID);
}

void UIBuilding::SetColor(int32_t teamID) {
    auto state = GameState::Instance();
    // An id without a colour leaves the building sprite as it was; the active icon and the model
    // are still updated.
    if (_iBuilding && state && teamID >= 0 && size_t(teamID) < state->_teamColor.size()) {
        engine::Color c = state->_teamColor[size_t(teamID)];
        c.a = 0.5f;
        _iBuilding->color = c;
    }
    if (_iActiveIcon) _iActiveIcon->color = _defaultColor[0];
    // The building's model wears the owner's ship colours.
    if (auto* colours = GetComponent<TeamColorSet>()) colours->SetTeam(teamID);
}

void UIBuilding::SetColorUse() {
    auto state = GameState::Instance();
    if (_iBuilding && state) _iBuilding->color = state->_useColor;
    if (_iActiveIcon) _iActiveIcon->color = _defaultColor[1];
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIBuilding) {}
