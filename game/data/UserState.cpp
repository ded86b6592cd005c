/*
 * Keeps the books of one side: which techs it has learned or still has pending, its scores, its
 * unit cap and its design number per ship type. Each constructor fills the pending techs first and
 * then, for team 1 and up, the design table, either from the nation or from a chapter's force.
 * During play LearnedTech moves techs from pending to learned, and UpdateScore keeps the total in
 * step with its three parts. The cap is a stored sum, so UpdateMaxUnit has to run after the owned
 * planets change.
 */
#include "game/data/UserState.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/Pref.h"
#include "game/data/EnumText.h"
#include "game/data/PlanetData.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

UserState::UserState(TeamType teamType, int32_t teamID)
    : _name(teamType == TeamType::None ? "Player" : EnumText(teamType)),
      _teamID(teamID),
      _teamType(teamType) {
    SetAllAddTech();
    if (teamID >= 1) SetEquipUnit();
}

UserState::UserState(const CosmicForce& force, int32_t teamID)
    : _name(force._teamType == TeamType::None ? "Player" : EnumText(force._teamType)),
      _teamID(teamID),
      _teamType(force._teamType) {
    SetAllAddTech();
    if (teamID >= 1) SetEquipUnit(force);
}

std::shared_ptr<UserState> UserState::Guest() {
    auto state = std::make_shared<UserState>();
    state->_name = fmt::format("Guest_{}", engine::Random::Shared().Range(10000000, 100000000));
    // The team stays 0 and the nation None, so SetEquipUnit adds no Warden entry.
    state->SetAllAddTech();
    state->SetEquipUnit();
    return state;
}

bool UserState::IsLearned(TechType tech) const {
    // A requirement of None counts as met, so techs without a prerequisite need no special case.
    if (tech == TechType::None) return true;
    return std::find(_learnedTech.begin(), _learnedTech.end(), tech) != _learnedTech.end();
}

int32_t UserState::GetUnitCount() const {
    // Counts non-empty references without looking at _isAlive, so a dead unit takes up a place
    // until it leaves the list.
    return int32_t(std::count_if(_unitList.begin(), _unitList.end(), [](const auto& u) { return bool(u); }));
}

bool UserState::CheckCapacity() const {
    // With a cap of 6, five units leave room for one more and six leave none.
    return GetUnitCount() < _maxUnit.Value();
}

void UserState::UpdateMaxUnit() {
    int32_t sum = 0;
    for (const auto& planet : _ownedPlanets)
        if (planet) sum += planet->_maxUnit;
    _maxUnit.SetValue(sum);
}

void UserState::LearnedTech(TechType tech) {
    if (std::find(_learnedTech.begin(), _learnedTech.end(), tech) == _learnedTech.end()) {
        _learnedTech.push_back(tech);
        auto tuning = Pref<PrefGame>::Instance();
        RaiseScore(PlayerScores(_teamID, ScoreType::Econmy, Point::zero, tuning ? tuning->_ecoResearch : 0));
        // Comet_b1 changes what enemy planets do to this side's units.
        if (tech == TechType::Comet_b1) {
            for (const auto& unit : _unitList) {
                if (!unit || !unit->_isAlive) continue;
                if (auto record = unit->GetShipInfo()) record->ApplyPlanetBoost();
            }
        }
    }
    // Runs for a repeated tech too, so a pending entry is cleared even when nothing is scored.
    auto it = std::find(_pendingSkills.begin(), _pendingSkills.end(), tech);
    if (it != _pendingSkills.end()) _pendingSkills.erase(it);
}

void UserState::UpdateScore(const PlayerScores& scores) {
    switch (scores._type) {
        case ScoreType::Econmy:
            _economyScore += scores._score;
            break;
        case ScoreType::Combat:
            _combatScore += scores._score;
            break;
        case ScoreType::Exploration:
            _explorationScore += scores._score;
            break;
        default:
            break;
    }
    // The total is rebuilt from the parts and not added to: parts of 10, 5 and 0 with 3 more
    // combat points give 18.
    _score.SetValue(_economyScore + _combatScore + _explorationScore);
}

void UserState::SetAllAddTech() {
    _pendingSkills.clear();
    // Queues 30 techs, six per group, in this group order: 40 to 45 first, then 20 to 25, and 50
    // to 55 last.
    for (int group : {40, 20, 30, 10, 50})
        for (int k = 0; k < 6; ++k) _pendingSkills.push_back(static_cast<TechType>(group + k));
}

void UserState::SetEquipUnit() {
    for (ShipType type : {ShipType::Fighter, ShipType::Fighter2, ShipType::Cruiser, ShipType::Cruiser2,
                          ShipType::Patrol, ShipType::Patrol2, ShipType::WardenKiller, ShipType::Observer})
        _equipUnit[type] = 1;
    auto& random = engine::Random::Shared();
    switch (_teamType) {
        case TeamType::Nakar:
            _equipUnit[ShipType::Warden] = random.Range(2, 5);
            break;
        case TeamType::Mir:
            _equipUnit[ShipType::Warden] = random.Range(5, 8);
            break;
        case TeamType::Union:
            _equipUnit[ShipType::Warden] = random.Range(8, 11);
            break;
        // Other nations get no Warden entry, and UserData::GetEquippedEnemyShip then answers 1 for
        // them.
        default:
            break;
    }
}

void UserState::SetEquipUnit(const CosmicForce& force) {
    _equipUnit[ShipType::Fighter] = force._fighter;
    _equipUnit[ShipType::Fighter2] = force._fighter2;
    _equipUnit[ShipType::Cruiser] = force._cruiser;
    _equipUnit[ShipType::Cruiser2] = force._cruiser2;
    _equipUnit[ShipType::Patrol] = force._patrol;
    _equipUnit[ShipType::Patrol2] = force._patrol2;
    _equipUnit[ShipType::WardenKiller] = force._wardenKiller;
    _equipUnit[ShipType::Observer] = force._observer;
    _equipUnit[ShipType::Warden] = force._warden;
}

}  // namespace QXPackage::Vorlane
