/*
 * Applies gains and losses of units, planets and techs to the side concerned and announces them.
 * Each change goes through GetTeam, and an unknown team ends the call before anything is changed
 * or raised. The list or tech is updated before the event, so listeners find the new state. Planet
 * changes then refresh the player's income and the side's unit limit.
 */
#include "game/data/HexaPlayData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/EnumText.h"
#include "game/data/PlanetData.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

std::shared_ptr<UserState> HexaPlayData::GetTeam(int32_t team) const {
    if (team < 0 || team >= int32_t(_player.size()) || !_player[size_t(team)]) {
        engine::Log::Infof("팀아이디가 문제가 있음 : {}", team);
        return nullptr;
    }
    return _player[size_t(team)];
}

void HexaPlayData::AddSpaceUnit(GridMover* unit, int32_t team) {
    auto side = GetTeam(team);
    if (!side) return;
    side->_unitList.emplace_back(unit);
    _onUnitChange.Raise(team, unit);
}

void HexaPlayData::RemoveSpaceUnit(GridMover* unit, int32_t team) {
    auto side = GetTeam(team);
    if (!side) return;
    auto& units = side->_unitList;
    auto it = std::find(units.begin(), units.end(), unit);
    if (it != units.end()) units.erase(it);
    // Raised even if the unit was not in the list.
    _onUnitChange.Raise(team, unit);
}

void HexaPlayData::AddPlanet(const std::shared_ptr<PlanetData>& planet, int32_t team) {
    auto side = GetTeam(team);
    if (!side) return;
    // Nothing filters duplicates: a planet added twice would count twice in the income.
    side->_ownedPlanets.push_back(planet);
    _onPlanetChange.Raise(team, planet.get());
    if (team == 0) UpdateResourcePerTurn();
    side->UpdateMaxUnit();
}

void HexaPlayData::RemovePlanet(const std::shared_ptr<PlanetData>& planet, int32_t team) {
    auto side = GetTeam(team);
    if (!side) return;
    auto& planets = side->_ownedPlanets;
    auto it = std::find(planets.begin(), planets.end(), planet);
    // The argument must not refer to an element of this list, because erasing shifts the elements
    // and the event below reads the argument again.
    if (it != planets.end()) planets.erase(it);
    _onPlanetChange.Raise(team, planet.get());
    if (team == 0) UpdateResourcePerTurn();
    side->UpdateMaxUnit();
}

void HexaPlayData::AddTech(TechType tech, int32_t team) {
    auto side = GetTeam(team);
    if (!side) return;
    engine::Log::Infof("AddTech : {}, {}", EnumText(tech), team);
    side->LearnedTech(tech);
    _onTechChange.Raise(team, tech);
}

void HexaPlayData::UpdateResourcePerTurn() {
    if (_player.empty() || !_player[0]) return;
    int32_t star = 0;
    int32_t gas = 0;
    // Totals are summed afresh rather than adjusted: planets yielding 3 and 2 stars, 1 and 0 gas,
    // give 5 and 1.
    for (const auto& planet : _player[0]->_ownedPlanets) {
        if (!planet) continue;
        star += planet->_resourcePerTurn;
        gas += planet->_advResourcePerTurn;
    }
    if (_addStar.Value() != star) _addStar.SetValue(star);
    if (_addGas.Value() != gas) _addGas.SetValue(gas);
}

}  // namespace QXPackage::Vorlane
