/*
 * Fills the inspector's unit and planet lists from the live UserData and uncovers the map of the
 * game in progress. The list commands each make a story list and a stage list from the same
 * record. ShowAllGrid raises the player's balances, buys technologies, then repaints unexplored
 * cells between the mesh's InitSharedMesh and ApplySharedMesh calls.
 */
#include "game/data/GameDebug.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/UserData.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {
namespace {

// The vector is a snapshot of shared pointers: a record added to the dictionary later is missing
// from it, while a change inside a listed record shows through.
template <class V>
std::vector<V> Values(const engine::Dictionary<int32_t, V>& dict) {
    std::vector<V> out;
    for (const auto& [id, value] : dict) out.push_back(value);
    return out;
}

}  // namespace

void GameDebug::ShowShipInfo() {
    auto user = UserData::Instance;
    if (!user) return;
    _unitStoryList = Values(user->GetSpaceUnitDataDic(0));
    _unitStageList = Values(user->GetSpaceUnitDataDic(1));
}

void GameDebug::ShowPlanetInfo() {
    auto user = UserData::Instance;
    if (!user) return;
    _planetStoryList = Values(user->GetPlanetDataDic(0));
    _planetStageList = Values(user->GetPlanetDataDic(1));
}

void GameDebug::ShowAllGrid() {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto player = game ? game->GetTeam(0) : nullptr;
    if (!player) {
        engine::Log::Warning("[Show All Grid]: no game in progress");
        return;
    }
    // The sum is made in 64 bits, since 2147000000 + 999999 would overflow int32_t; the result is
    // then capped at 2147483647.
    auto add = [](ObservableInt& balance) {
        balance.SetValue(int32_t(std::min<int64_t>(int64_t(balance.Value()) + 999999, INT32_MAX)));
    };
    add(player->_star);
    add(player->_gas);
    for (TechType tech : {TechType::Rock_3, TechType::Gas_a2, TechType::Ice_a2, TechType::Rock_b2})
        user->BuyTechAll(tech, 0);
    MakeWorldHexa* world = MakeWorldHexa::Instance();
    HexaGridProceduralMesh* mesh = world ? world->_hexaMesh.get() : nullptr;
    if (mesh) mesh->InitSharedMesh();
    auto state = ModelStable<GameState>::Instance();
    if (world) {
        // Cells are gathered first and painted afterwards, so the walk over the grid dictionary
        // has ended before SetGridUVMesh runs.
        std::vector<std::shared_ptr<GridData>> hidden;
        for (auto& [pos, cell] : user->GetGridDataDic())
            if (cell && cell->_explorationType == GridData::kUnexplored) hidden.push_back(cell);
        for (auto& cell : hidden) {
            // An unowned cell gets tile 2, an owned one 8 plus its team's colour index: index 3
            // gives tile 11. A team outside _teamColorIndex falls back to 8.
            int32_t tile = 2;
            if (cell->_teamID != -1) {
                const int32_t team = cell->_teamID;
                const bool known = state && team >= 0 && size_t(team) < state->_teamColorIndex.size();
                tile = 8 + (known ? state->_teamColorIndex[size_t(team)] : 0);
            }
            world->SetGridUVMesh(cell->_grid, tile);
        }
    }
    if (mesh) mesh->ApplySharedMesh();
}

void GameDebug::SetGridInfo(Point grid) {
    if (auto user = UserData::Instance) _selectPoint = user->GetGridInfo(grid);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameDebug) {
    type.BaseType<QXPackage::ModelStable<>>();
}
