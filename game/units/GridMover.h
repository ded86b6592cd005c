// A unit on the hex map. Declared here with what the game records and the
// damage rule read; its states, movement and attacks come with the units.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/UpdatableBehaviour.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class SpaceUnitData;

class GridMover : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GridMover";

    int32_t _teamID = 0;
    int32_t _shipID = 0;  // key of its record in the current game's unit dictionary
    bool _isAlive = true;
    Point _currentGrid;
    bool _armorBonus = false;  // defence posture with Ice_b1: defence x 1.5
    bool _gasBonus = false;    // on a gas cell with Ice_b1: defence x 1.5
    bool _isDefAttack = false;
    // The unit's action of this turn has been used (set when it ends its action).
    bool _actionUsed = false;

    void OnUpdate(float, float, float, float) override {}
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    // Alive and its action of this turn not yet used.
    bool IsActionable() const { return _isAlive && !_actionUsed; }
    // The unit's record in the current game; null when absent.
    std::shared_ptr<SpaceUnitData> GetShipInfo() const;
    // Shows the hit points; destroys the unit (dealer credited) at 0 or below.
    void UpdateHP(GridMover* dealer);
};

}  // namespace QXPackage::Vorlane
