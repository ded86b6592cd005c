// A unit on the hex map: a ship or a team's flagship (the Warden). It ties the
// unit's saved record to a cell and to its scene object, and runs a per-frame
// state machine: 0 idle, 1 turning, 2 stepping, 3 arrived, 10 own attack (starts
// a squad battle), 11 attacking (waits for its strike), 100 squad order (fires
// at its target). While still it stands registered on its cell.
//
// Opponent units also decide their own moves (exploration, defence, combat);
// every unit delivers its damage by its weapon kind as pulse shots, missiles or
// beams, takes hits, and is destroyed with kill credit for the dealer. A fallen
// flagship that is not its side's last takes its whole team out of the game.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridData;
class SpaceUnitData;
class UnitCollider;
class Outline;
class UIShipInfo;
class UIPlanetInfo;

class GridMover : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GridMover";

    enum State : int32_t {
        kIdle = 0,
        kTurning = 1,
        kStepping = 2,
        kArrived = 3,
        kOwnAttack = 10,
        kAttacking = 11,
        kSquadOrder = 100,
    };

    QXAction<GridMover*> onDestroy;
    int32_t _teamID = 0;
    int32_t _shipID = 0;  // key of its record in the current game's unit dictionary
    bool _isAlive = true;
    float _speed = 4.0f;
    std::shared_ptr<GridData> _gridInfo;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<Outline> _outLine;  // selection highlight
    engine::Ref<UnitCollider> _collider;
    std::vector<engine::Ref<engine::Transform>> launcher;
    bool scheduleAttack = false;
    engine::Ref<GridMover> scheduleTarget;
    Point _targetGrid;
    Point _pathGrid;
    Point _currentGrid;
    glm::vec3 _currentPos{0};
    glm::vec3 _targetPos{0};
    int32_t _state = kIdle;
    float _dist = 0;
    float _percent = 0;
    QXAction<bool> onSelectChange;
    bool _armorBonus = false;  // defence stance with Ice_b1: defence x 1.5
    bool _gasBonus = false;    // on a gas cell with Ice_b1: defence x 1.5
    bool _isDefAttack = false;
    float _aiMoveTime = 0;
    int32_t _currentMoveCount = 0;
    engine::Ref<GridMover> _targetUnit;
    bool _isMoveAction = false;
    float _shipCustomPartScale = 1.0f;
    std::vector<Point> _pathList;
    engine::Ref<UIShipInfo> _uiInfo;
    engine::Ref<UIPlanetInfo> _uiWardenInfo;
    // This unit started the battle now running; its action ends with the battle.
    bool _leadsBattle = false;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    // ---- the record and its flags ----
    // The unit's record in the current game; null when absent.
    std::shared_ptr<SpaceUnitData> GetShipInfo() const;
    engine::Transform* TF() const { return transform(); }
    bool IsMove() const;
    bool IsAttack() const;
    bool IsAction() const;
    bool IsDeploy() const;
    Point CurrentGrid() const { return _currentGrid; }
    // Alive and its action of this turn not yet used.
    bool IsActionable() const;

    // ---- set-up and cell links ----
    void Init(int32_t teamID, int32_t shipID, Point grid);
    // Ties the unit to its record and cell. A new unit starts undeployed; a unit
    // set up from a kept game (keepDeploy) keeps its saved deployed flag.
    void SettingShip(int32_t teamID, int32_t shipID, bool isWarden, Point grid, bool keepDeploy = false);
    void InitWarden(int32_t teamID, int32_t shipID, Point grid);
    void SetGridData(const std::shared_ptr<GridData>& cell);
    void LeaveGridPoint();
    void SetCurrentGrid(Point point);
    void ClaimSpaceBonus(const GridData& data);
    // Selection: plays "select" when on; the marker's frame and the model's outline follow.
    void ShowSelect(bool b);
    // The outline on the unit's object; one with width 2 is added when there is none.
    Outline* outLine();
    // The unit's screen marker (hit points, can-still-act mark) and a flagship's planet marker.
    void SetUIInfo(UIShipInfo* ui);
    void SetUIWardin(UIPlanetInfo* ui);

    // ---- moving and acting: a move to a cell, the defence stance, the end of
    // the action and its reset at the turn start, a jump, the targets in reach ----
    void MovePositon(Point targetPos, bool retry);
    void EnableDefenseMode();
    void ActivateDefense();
    void ResetAction();
    void EndAction();
    void Teleport(Point grid);
    void IdentifyTargets();

    // ---- path search ----
    std::optional<std::vector<Point>> FindPath(Point start, Point goal) const;
    static int32_t HexDistance(Point a, Point b);
    Point NextGrid();

    // ---- opponents' decisions ----
    void MovePositon();
    void CommAction();
    bool ActionSwitch(ShipActionType type);
    bool CombatAction();
    bool DefenseAction();
    bool ExplorationAction();

    // ---- attacks and damage ----
    std::vector<GridMover*> GetSquadUnit();
    void SquadAttack(GridMover* target);
    void SquadDefAttack(GridMover* target);
    void NoAttack();
    void DirectAttack(GridMover* target, std::function<void()> callback);
    engine::Routine DoAttackPulse(engine::Ref<GridMover> target, bool counterattack,
                                  std::function<void()> callback);
    engine::Routine DoAttackMissile(engine::Ref<GridMover> target, bool counterattack,
                                    std::function<void()> callback);
    engine::Routine DoAttackLaser(engine::Ref<GridMover> target, bool counterattack,
                                  std::function<void()> callback);
    // Pulse shots or missiles, one per launch point a tenth of a second apart; the last one carries the
    // callback.
    engine::Routine FireVolley(engine::Ref<GridMover> target, bool missiles, std::function<void()> callback);
    void TurnTowardsFoe(GridMover* target);
    void GetDamage(int32_t dmg, GridMover* dealer, glm::vec3 hitPoint, bool counterattack);
    void GetDamage(GridMover* dealer);
    // Shows the hit points; destroys the unit (dealer credited) at 0 or below.
    void UpdateHP(GridMover* dealer);
    void DestroyUnit(GridMover* dealer);
    void DestroyUnit();
    void ReawakenWardenShip();
    int32_t ReduceDamage(GridMover* target, int32_t dmg);
    float AddDefence(GridMover* target);
    float AddAtkDefence(GridMover* dealer);

    // How the damage of a pulse or missile attack is split over the launch points:
    // every shot but the last carries dmg / n, the last the rest. No launch point
    // gives one shot of the whole damage.
    static std::vector<int32_t> SplitShots(int32_t dmg, int32_t launchPoints);
    // The beams of a beam weapon as (launch point, damage), the one with the callback first.
    static std::vector<std::pair<int32_t, int32_t>> SplitBeams(WeaponType weapon, int32_t dmg);

    // The world position where a shot or beam of launch point i starts (the
    // unit's own position when the model has fewer launch points).
    glm::vec3 LaunchPosition(int32_t i) const;
    engine::Transform* LaunchPoint(int32_t i) const;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_teamID", _teamID);
        v("_shipID", _shipID);
        v("_isAlive", _isAlive);
        v("_speed", _speed);
        v("_model", _model);
        v("launcher", launcher);
        v("_state", _state);
        v("_shipCustomPartScale", _shipCustomPartScale);
    }

private:
    void MoveAndSettle();
    void ScanAndAttack();
    void StartOwnAttack();
    void ShowOrHideModel();
    void Reveal();
    glm::vec3 CellPosition(Point grid) const;
    engine::Routine TurnRoutine(engine::Ref<GridMover> target);
    void EliminateTeam(GridMover* dealer);
};

}  // namespace QXPackage::Vorlane
