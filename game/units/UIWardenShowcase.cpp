/*
 * Fills the anchor with the model of the equipped flagship design. OnEnable draws it and then
 * listens for assignments, OnShipAssign redraws when the flagship's changes, and OnDisable stops
 * listening.
 */
#include "game/units/UIWardenShowcase.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/TransformExtension.h"
#include "framework/Utility.h"
#include "game/data/GameState.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

void UIWardenShowcase::OnEnable() {
    // Without player data it neither draws nor listens, and only another OnEnable tries again.
    if (!UserData::Instance) return;
    UpdateUI();
    GameState::_OnShipAssigned += QXListener<ShipType>(this, &UIWardenShowcase::OnShipAssign);
    _listening = true;
}

void UIWardenShowcase::OnDisable() {
    // Keeps the removal paired with an actual subscription, since OnEnable may have returned
    // early.
    if (!_listening) return;
    GameState::_OnShipAssigned -= QXListener<ShipType>(this, &UIWardenShowcase::OnShipAssign);
    _listening = false;
}

void UIWardenShowcase::UpdateUI() {
    auto user = UserData::Instance;
    auto design = user ? user->GetEquippedSpaceship(ShipType::Warden) : nullptr;
    auto row = design ? design->_Model() : nullptr;
    // When the design, its row or the anchor is missing, whatever the anchor already shows stays.
    if (!row || !_showcase) return;
    const std::string& path = _useFragmentModel ? row->_showcaseFragment : row->_showcaseTemplate;
    engine::SceneObject* model =
        TransformExtension::FillObject(_showcase.get(), engine::Resources::LoadTemplate(path), false);
    if (model && !_layerName.empty()) Utility::SetLayerToChildren(model->transform(), _layerName);
}

void UIWardenShowcase::OnShipAssign(ShipType type) {
    if (type == ShipType::Warden) UpdateUI();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIWardenShowcase) {}
