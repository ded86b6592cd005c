/*
 * Puts one team material into the first slot of each listed renderer. SetTeam and SetTeamWarden
 * differ only in the list they take from the game state, and without a state they change nothing.
 * Both go through Paint, which fills an empty renderer list by calling FindMeshFilter.
 */
#include "game/units/TeamColorSet.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameState.h"

namespace QXPackage::Vorlane {

void TeamColorSet::FindMeshFilter() {
    engine::Transform* model = transform()->Find("model");
    if (!model && transform()->childCount() > 0) model = transform()->GetChild(0)->Find("model");
    // Cleared before the model test, so a missing model leaves the list empty and the next Paint
    // searches again.
    _renderer.clear();
    if (!model) return;
    for (auto* r : model->sceneObject()->GetComponentsInChildren<engine::MeshRenderer>())
        _renderer.emplace_back(r);
}

void TeamColorSet::SetTeam(int id) {
    if (auto state = GameState::Instance()) Paint(state->_teamMat, id);
}

void TeamColorSet::SetTeamWarden(int id) {
    if (auto state = GameState::Instance()) Paint(state->_teamWardenMat, id);
}

void TeamColorSet::Paint(const std::vector<std::shared_ptr<engine::Material>>& materials, int id) {
    if (materials.empty()) return;
    // A template that lists no renderers is painted through its model.
    if (_renderer.empty()) FindMeshFilter();
    // An id out of range takes the nearest material: of four, 7 gives index 3 and -1 gives 0. The
    // empty test above keeps the upper bound from falling below zero.
    auto k = size_t(std::clamp(id, 0, int(materials.size()) - 1));
    // Only the first material: an outline's passes after it stay where they are.
    for (auto& r : _renderer) {
        if (!r) continue;
        if (r->materials.empty())
            r->materials.push_back(materials[k]);
        else
            r->materials[0] = materials[k];
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::TeamColorSet) {
    type.Method("FindMeshFilter", &QXPackage::Vorlane::TeamColorSet::FindMeshFilter);
    type.Method("SetTeam", &QXPackage::Vorlane::TeamColorSet::SetTeam);
    type.Method("SetTeamWarden", &QXPackage::Vorlane::TeamColorSet::SetTeamWarden);
}
