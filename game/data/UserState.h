// One side of a game in progress: its name, nation, scores, production balances
// (star and gas), unit cap, learned and pending techs, and for an opponent the
// design number it builds for each ship type. The side's units and planets are
// run-time lists, rebuilt when a kept game is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "framework/ObservableInt.h"
#include "framework/ObservableLong.h"
#include "game/data/CosmicForce.h"
#include "game/data/GameEnums.h"
#include "game/data/PlayerScores.h"

namespace QXPackage::Vorlane {

class GridMover;
class PlanetData;

class UserState {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UserState";

    std::string _name;
    int32_t _teamID = 0;
    TeamType _teamType = TeamType::None;
    ObservableLong _score;  // economy + combat + exploration
    int64_t _economyScore = 0;
    int64_t _combatScore = 0;
    int64_t _explorationScore = 0;
    ObservableInt _star;
    ObservableInt _gas;
    ObservableInt _maxUnit;
    std::vector<engine::Ref<GridMover>> _unitList;
    std::vector<std::shared_ptr<PlanetData>> _ownedPlanets;
    std::vector<TechType> _learnedTech;                // in order of learning
    std::vector<TechType> _pendingSkills;              // not yet learned
    engine::Dictionary<ShipType, int32_t> _equipUnit;  // opponents only
    GridType _learnTechOrder = GridType::None;         // terrain met that the opponent cannot enter yet

    // An empty record, as a saved one is read into.
    UserState() = default;
    // A side named "Player" for the human player or after its nation; opponents
    // (team 1 and up) get a design table.
    UserState(TeamType teamType, int32_t teamID);
    // An opponent of a story chapter with the chapter's design numbers.
    UserState(const CosmicForce& force, int32_t teamID);
    // A guest side "Guest_{random}" with design 1 of the eight non-Warden types.
    static std::shared_ptr<UserState> Guest();

    bool IsLearned(TechType tech) const;
    int32_t GetUnitCount() const;
    bool CheckCapacity() const;
    void UpdateMaxUnit();

    // Records a learned tech (scored once) and takes it off the pending list.
    void LearnedTech(TechType tech);
    void UpdateScore(const PlayerScores& scores);
    void SetAllAddTech();
    void SetEquipUnit();
    void SetEquipUnit(const CosmicForce& force);

    template <class V>
    void Fields(V& v) {
        v("_name", _name);
        v("_teamID", _teamID);
        v("_teamType", _teamType);
        v("_score", _score);
        v("_economyScore", _economyScore);
        v("_combatScore", _combatScore);
        v("_explorationScore", _explorationScore);
        v("_star", _star);
        v("_gas", _gas);
        v("_maxUnit", _maxUnit);
        v("_learnedTech", _learnedTech);
        v("_pendingSkills", _pendingSkills);
        v("_equipUnit", _equipUnit);
    }
};

}  // namespace QXPackage::Vorlane
