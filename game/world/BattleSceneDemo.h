// The scene "battle" on its own: two squads of a stage game, composed from the
// player's designs and the opponents' tables as a game would field them, meet
// in the detailed battle scene; once a battle has ended the next one starts
// after a pause, so the scene keeps playing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class GridMover;

class BattleSceneDemo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BattleSceneDemo";

    std::vector<ShipType> _attackers{ShipType::Warden, ShipType::Cruiser, ShipType::Patrol,
                                     ShipType::Fighter};
    std::vector<ShipType> _defenders{ShipType::Fighter2, ShipType::Cruiser2, ShipType::Observer,
                                     ShipType::Patrol2};
    int32_t _defenderTeam = 1;
    float _restartDelay = 3;
    int32_t battles = 0;  // battles started so far

    void Start() override;
    // Fields both squads afresh and starts their battle.
    void StartBattle();

    template <class V>
    void Fields(V& v) {
        v("_attackers", _attackers);
        v("_defenders", _defenders);
        v("_defenderTeam", _defenderTeam);
        v("_restartDelay", _restartDelay);
    }

private:
    GridMover* Field(ShipType type, int32_t team, int32_t index);
    std::vector<engine::Ref<GridMover>> _units;
    int32_t _nextId = 900000;
};

}  // namespace QXPackage::Vorlane
