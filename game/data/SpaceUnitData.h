// The saved record of a ship on the map. Its stats are fixed when it is made: a
// player's ship from the hangar design assigned to its type (level and fitted
// modules), an opponent's from the design number that side builds and the map
// level. Promotions raise them; the planet it stands on scales attack and defence;
// techs add movement and range.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;
class PlanetData;
class ShipModel;

class SpaceUnitData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.SpaceUnitData";

    ShipType _type = ShipType::None;
    int32_t _no = 0;
    int32_t _hp = 0;
    int32_t _level = 0;
    int32_t _teamID = 0;
    int32_t _upgrade = 0;  // promotion level
    int32_t _kills = 0;
    bool _isMove = false;
    bool _isAttack = false;
    bool _isAction = false;
    bool _isDeploy = false;
    int32_t _tempHP = 0;   // maximum hit points
    int32_t _tempPow = 0;  // attack before planet boosts
    int32_t _tempDef = 0;  // general defence before planet boosts
    int32_t _tempMove = 0;
    int32_t _addHP = 0;  // gains per promotion level
    int32_t _addPow = 0;
    int32_t _addDef = 0;
    float _powBonus = 0;
    float _defBonus = 0;
    int32_t _defBeam = 0;  // 0: the general defence
    int32_t _defMissile = 0;
    int32_t _defPulse = 0;
    float _saleRate = 0;
    int32_t _saveID = 0;
    Point _currentGrid;  // kept by the map unit; not saved

    // An empty record, as a saved one is read into.
    SpaceUnitData() = default;
    // Composes the stats of a new unit of that team (hit points stay 0 until ResetStat).
    SpaceUnitData(ShipType type, int32_t teamID, int32_t saveID);

    std::shared_ptr<ShipModel> Model() const;
    std::string Name() const;
    std::string Desc() const;
    std::vector<WeaponType> weaponType() const;
    std::vector<WeaponType> weakness() const;
    WeaponType FirstWeapon() const;
    ShipActionType ShipAction() const;
    int32_t Fov() const;
    int32_t DeployAllies() const;
    std::shared_ptr<engine::Sprite> Icon() const;
    std::shared_ptr<engine::Sprite> WideIcon() const;
    std::string Template() const;
    std::string BattleTemplate() const;
    std::string BattleSecondaryTemplate() const;
    bool canMoveOnRock() const;
    bool canMoveOnIce() const;
    bool canMoveOnGas() const;
    int32_t Hp() const { return _tempHP; }
    float SaleRate() const { return _saleRate; }

    // Combat values with the planet factors, rounded half to even.
    int32_t Pow() const;
    int32_t Def() const;
    int32_t DefPulse() const;
    int32_t DefMissile() const;
    int32_t DefBeam() const;
    int32_t Move() const;
    int32_t Range() const;
    // 1 when the team has learned the range tech of the first weapon.
    int32_t CheckAttackRange() const;

    void LevelUp(int32_t levels);
    void RecordKill(int32_t kills);
    void HealByPercentage(float rate);
    void ApplyPlanetBoost();
    void ApplyPlanetBoost(const PlanetData* planet);
    void ResetStat();
    void ResetAction();
    void EndAction() { _isAction = true; }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_no", _no);
        v("_hp", _hp);
        v("_level", _level);
        v("_teamID", _teamID);
        v("_upgrade", _upgrade);
        v("_kills", _kills);
        v("_isMove", _isMove);
        v("_isAttack", _isAttack);
        v("_isAction", _isAction);
        v("_isDeploy", _isDeploy);
        v("_tempHP", _tempHP);
        v("_tempPow", _tempPow);
        v("_tempDef", _tempDef);
        v("_tempMove", _tempMove);
        v("_addHP", _addHP);
        v("_addPow", _addPow);
        v("_addDef", _addDef);
        v("_powBonus", _powBonus);
        v("_defBonus", _defBonus);
        v("_defBeam", _defBeam);
        v("_defMissile", _defMissile);
        v("_defPulse", _defPulse);
        v("_saleRate", _saleRate);
        v("_saveID", _saveID);
    }

private:
    GridMover* UnitOnCell() const;
};

}  // namespace QXPackage::Vorlane
