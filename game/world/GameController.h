// The turn controller of the game scene. The scene's state machine calls its
// phase methods by name (most are static and reach the single instance
// themselves); each phase ends by sending a named event back to the current
// machine, and the graph picks the next phase. It keeps the static game mode and
// continue flag that the selection screens set, the flagship lists, the current
// selection, the side whose slot runs and the events the battle-map screens hear.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/LoadedObject.h"
#include "engine/routines/Routine.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/PlayerScores.h"
#include "game/data/Point.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

class GridData;
class GridMover;
class PlanetData;
class SpaceUnitData;

class GameController : public Singleton<GameController> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameController";

    std::vector<engine::Ref<engine::SceneObject>> _camera;
    std::vector<engine::Ref<engine::Transform>> _playerSpawnList;
    engine::Ref<engine::Transform> _playerWardenSpawn;
    std::vector<engine::Ref<engine::Transform>> _enemySpawnList;
    engine::Ref<engine::Transform> _enemyWardenSpawn;
    QXAction<GridMover*> _onShipDestroy;
    std::unique_ptr<std::map<int32_t, std::vector<std::shared_ptr<PlanetData>>>> _starLinkList;
    QXAction<PlayerScores> _onScoreChange;
    engine::Ref<GridMover> _currentGridMover;
    QXAction<GridMover*> onTargetChange;
    QXAction<GridData*> onGridChange;
    static inline QXAction<GridMover*> onFocusChange;
    QXAction<int32_t, GridMover*> onShipActionChange;
    Point _currentGird;
    std::vector<BuildingType> _currentBuildings;
    std::vector<std::string> _spaceshipList;
    // The player's flagships and those of every opponent team. Static, so that the
    // saved progress can empty them for a new world and read the player's first.
    static inline std::vector<engine::Ref<GridMover>> _myWarden;
    static inline std::vector<engine::Ref<GridMover>> _enemyWarden;
    std::function<void()> onSimulBattleCallback;
    QXAction<bool> onBattleChange;
    int32_t _turnOrder = 0;
    // 0 story, 1 stage; set by the chapter and stage selection screens.
    static int32_t _gameMode;
    // The selected game continues the kept game of that mode.
    static inline bool _continue = false;
    bool isEnemysMove = false;
    int32_t _unitIndex = 0;
    static inline float _camFovStore = 0;

    // The busy flag: on while a unit moves or a battle runs; every write is logged.
    bool _isMoveShip() const { return kkk; }
    void _isMoveShip(bool value);

    void OnEnable() override;
    void OnDisable() override;

    // ---- Phases the scene graph calls (game start, world, set-up, turns).
    static void StartGame();
    static void StartStageGame();
    static void LoadWorld();
    static void MakeWorld();
    static void MakeStageWorld();
    static void InitGameStroy();
    static void InitGameStage();
    static void InitGame();
    static void InitHexaMap();
    static void ResetGame();
    static void AdjustStoryBackground();
    static void AdjustStageBackground();
    static void OpenStroy();
    static void CloseStroy();
    static void ShowToon(engine::LoadedObject toon);
    static void ReleaseToon();
    static void MyTurn();
    void NextTurn();
    static void AINextTurn();
    static void SaveUserData();
    // The current game mode, for the scene graph's story or stage branch.
    static int32_t GameMode() { return _gameMode; }

    // ---- Turn resets and the flagship registry.
    void AllUnitInit(int32_t teamID);
    void AllPlanetInit(int32_t teamID);
    void AddWarden(GridMover* mover);
    GridMover* FindWardenMover(int32_t teamId) const;
    GridMover* FindWardenMover(int32_t teamId, const SpaceUnitData* data) const;
    GridMover* GetEnemyWarden(int32_t teamID) const;
    GridMover* GetEnemyWarden() const;
    GridMover* FindGridMover(const SpaceUnitData* data) const;
    static std::shared_ptr<SpaceUnitData> GetUnitData(int32_t id);
    static std::shared_ptr<GridData> GetGridInfo(Point pos);

    // ---- Listeners.
    void RemoveUnit(GridMover* unit);
    void ScoreChange(PlayerScores scores);
    void ShipActionChange(int32_t teamID, GridMover* mover);
    void WaitIsDONE();

    // ======== Player commands, opponents' slots, squad battles and the end of a
    // ======== game (GameControllerCommands.cpp, GameControllerOpponents.cpp,
    // ======== GameControllerBattle.cpp, GameControllerEnd.cpp).
    // Build slot of opponent _turnOrder: "NEXT_ORDER" at once without a living flagship.
    static void AIBuilding();
    // Move slot of opponent _turnOrder.
    static void AIMoveUnit();
    void SetTarget(GridMover* mover);
    void ReleaseTarget();
    static void ReleaseSelectedTarget();
    void MoveTarget(Point grid);
    void SelectPlayerArea(Point grid);
    void MakeShip(Point grid);
    void ContextEndGameWin();
    void ContextEndGameLose();
    // ======== end of that section

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_playerSpawnList", _playerSpawnList);
        v("_playerWardenSpawn", _playerWardenSpawn);
        v("_enemySpawnList", _enemySpawnList);
        v("_enemyWardenSpawn", _enemyWardenSpawn);
    }

private:
    engine::Routine AIBuildRoutine(int32_t team);
    engine::Routine AIMoveRoutine(int32_t team);

    bool kkk = false;
};

}  // namespace QXPackage::Vorlane
