// Team colouring of a ship model: the mesh renderers under the object's child
// "model" (or under its first child's "model") take the team's ship material,
// or the team's flagship material for a Warden, from the materials the game
// builds when it starts (GameState._teamMat, _teamWardenMat).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage::Vorlane {

class TeamColorSet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TeamColorSet";

    std::vector<engine::Ref<engine::MeshRenderer>> _renderer;
    std::vector<std::shared_ptr<engine::Material>> _mat;

    // _renderer = every active mesh renderer in the model's subtree.
    void FindMeshFilter();
    void SetTeam(int id);
    void SetTeamWarden(int id);

    template <class V>
    void Fields(V& v) {
        v("_renderer", _renderer);
        v("_mat", _mat);
    }

private:
    void Paint(const std::vector<std::shared_ptr<engine::Material>>& materials, int id);
};

}  // namespace QXPackage::Vorlane
