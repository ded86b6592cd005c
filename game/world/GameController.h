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
#include "game/data/GameContext.h"
#include "game/data/GameEnums.h"
#include "game/data/PlayerScores.h"
#include "game/data/Point.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

class GridData;
class GridMover;
class PlanetData;
class SpaceUnitData;
struct BuildDetail;
class IReviewPrompt;
class IErrorReportMail;
class Agent;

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
    // The player's flagships and those of every opponent team (the game context's).
    static inline std::vector<engine::Ref<GridMover>>& _myWarden = GameContext::_myWarden;
    static inline std::vector<engine::Ref<GridMover>>& _enemyWarden = GameContext::_enemyWarden;
    std::function<void()> onSimulBattleCallback;
    QXAction<bool> onBattleChange;
    int32_t _turnOrder = 0;
    // 0 story, 1 stage (the game context's); set by the chapter and stage selection screens.
    static inline int32_t& _gameMode = GameContext::_gameMode;
    // The selected game continues the kept game of that mode.
    static inline bool _continue = false;
    // Set while a kept game is being rebuilt: the next MyTurn resumes the turn the
    // game was kept in (it was saved right after that turn opened) instead of
    // opening a new one.
    static inline bool _resumeKeptTurn = false;
    bool isEnemysMove = false;
    int32_t _unitIndex = 0;
    static inline float _camFovStore = 0;

    // The busy flag: on while a unit moves or a battle runs; every write is logged.
    bool _isMoveShip() const { return kkk; }
    void _isMoveShip(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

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
    // Sends a named event to the scene's current state machine.
    static void SendEvent(const std::string& eventName);
    static std::string ActiveStateName();

    // ---- player commands ----
    void SelectGridMover(GridMover* mover);
    void SetTarget(GridMover* mover);
    void ReleaseTarget();
    static void ReleaseSelectedTarget();
    void MoveTarget(Point grid);
    void NextUnit();
    GridMover* GetNextUnit();
    void SelectPlayerArea(Point grid);
    void MakeShip(Point grid);
    std::vector<Point> GetPointsFromStarlink(Point grid);
    static void CallShipViaStarlink();
    bool StarLinkUseUnitList(std::vector<engine::Ref<GridMover>>*& list, int32_t teamID);
    bool StarLinkUseList(std::vector<std::shared_ptr<PlanetData>>*& list);
    void AddStarLink(int32_t team, const std::shared_ptr<PlanetData>& planet);
    void RemoveStarLink(const std::shared_ptr<PlanetData>& planet);
    // Lists a planet that holds a star link under its owner team, once: called
    // when the link is built or a kept game places it, and when the planet
    // changes hands (it leaves the old owner's list).
    void RegisterStarLink(const std::shared_ptr<PlanetData>& planet);

    // ---- opponents' build orders ----
    // Build slot of opponent _turnOrder: "NEXT_ORDER" at once without a living flagship.
    static void AIBuilding();
    void AI_Building();
    engine::Routine DoMakeBuilding();
    bool CommandBuild(const BuildDetail& order, int32_t teamID);
    bool AcceptSkillRequest(int32_t teamID);
    bool LearnSkillByOrder(TechType tech, int32_t teamID);
    bool ProduceSpaceship(const BuildDetail& order, int32_t teamID);
    ShipType FilterCommands(CommandType command, int32_t teamID);
    ShipType FindAvailableUnits(int32_t type, int32_t teamID);
    bool CreateSpaceShip(const BuildDetail& order, ShipType shipType, int32_t teamID);
    bool BuildShipAndEncounter(Point grid, ShipType shipType, int32_t teamID);
    bool CommandConstruct(const BuildDetail& order, int32_t teamID);
    bool ChooseAndConstruct(const BuildDetail& order, int32_t teamID);
    bool CreateBuilding1(int32_t teamID);
    bool CreateBuilding2(int32_t teamID);
    bool CreateBuilding3(int32_t teamID);
    bool CreateBuildingNormal(int32_t teamID);
    bool CreateBuildingStarLink(int32_t teamID);
    bool BuildInHouse1(GridType type, Point grid, BuildingType& bType);
    bool BuildInHouse2(BuildingType type, Point grid, BuildingType& bType);
    bool BuildInHouse3(BuildingType type, Point grid, BuildingType& bType);
    bool NormalBuildInHouse(Point grid, BuildingType& bType);
    // Builds bType on grid for the side in turn; bType is None after a failure.
    bool TryBuildInHouse(Point grid, BuildingType& bType);
    bool BuildSpaceStructure(BuildingType buildingType, Point grid, int32_t teamID);
    bool OrderSkillLearning(const BuildDetail& order, int32_t teamID);
    bool AnalyzeAndOrderSkill(const BuildDetail& order, int32_t teamID);

    // ---- opponents' moves ----
    // Move slot of opponent _turnOrder.
    static void AIMoveUnit();
    void AI_MoveUnit();
    engine::Routine DoMoveShip();
    engine::Routine TriggerShipMove(engine::Ref<GridMover> ship, int32_t index);
    // Game seconds the scheduler waits for one unit before it starts the next.
    static constexpr float kUnitTimeout = 7.0f;

    // ---- squad battles ----
    void SquadAttack(GridMover* attacker, GridMover* defensor, std::function<void()> callback);
    engine::Routine DoSquadAttack(engine::Ref<GridMover> attacker, engine::Ref<GridMover> defensor,
                                  std::function<void()> callback);

    // ---- end of game, rewards and review ----
    void ContextEndGameWin();
    void ContextEndGameLose();
    bool RemoveWarden(GridMover* unit);
    static void EndCampaignStage();
    static void EndStage();
    static void GetCurrentCampaignReward(bool winReward);
    static void GetCurrentStageReward(bool winReward);
    static void UserdataClear(int32_t mode);
    static void ShowReview();
    void ShowReviewTest() { ShowReview(); }
    static void OpentReview();
    // Opens the review dialog; false when no dialog could be shown.
    static bool OpenReviewDialog();
    static void GotoPage();
    void SendEmail(const std::string& msg);
    // The review dialog and the error-report mail service; the menus and the
    // mail layer put theirs in place.
    static inline std::shared_ptr<IReviewPrompt> reviewPrompt;
    static inline std::shared_ptr<IErrorReportMail> errorReportMail;
    // ---- render, camera and marker actions (GameControllerCamera.cpp) ----
    // The look of the main menu, shop, chapter and stage screens from the tuning
    // asset (GameControllerRenderSettings.cpp).
    static void SetRenderSettingMainUI();
    static void SetRenderSettingShopUI();
    static void SetRenderSettingCampaignUI();
    static void SetRenderSettingStageUI();
    // The map camera's switches.
    // Captures the map for the menus' background.
    static void CamCapture();
    static void DisableCamera();
    static void EnableCamera();
    static void DisableCameraObj();
    static void EnableCameraObj();
    // The pinch zoom: the field intro jumps to 100 degrees and glides to 45, the
    // battle intro to 120 and 60, both at twice the base glide speed.
    static void CamFieldIntroEvent();
    static void CamBattleIntroEvent();
    static void CamStoreFov();
    static void CamRestoreFov();
    static void SwitchCamPinchTargetToMainCam();
    static void SwitchCamPinchTargetToBattleCam();
    // The unit and planet markers, when the scene has their pool (GameControllerMarkers.cpp).
    static void ShowUnitTrailUI();
    static void ForceShowUnitTrailUI();
    static void HideUnitTrailUI();
    // ======== end of that section

    // ---- the detailed battle scene (GameControllerSimul.cpp) ----
    // The actors of the attacking and the countering side in roster order; a
    // destroyed actor leaves its slot empty.
    std::vector<engine::Ref<Agent>> _playerList;
    std::vector<engine::Ref<Agent>> _enemyList;
    QXAction<> onReadySimule;
    QXAction<int32_t> onAttackSimule;
    QXAction<int32_t> onDeffenceSimule;
    QXAction<> onDamageSimule;
    std::vector<int32_t> _attackerList;  // predicted hit points
    std::vector<int32_t> _counterList;
    std::vector<int32_t> _attackerHpList;  // hit points when the scene started
    std::vector<int32_t> _counterHpList;
    bool startSimule = false;
    bool endAttack = true;
    bool endDeffence = true;

    void SimulAttack(GridMover* attacker, GridMover* defensor, std::function<void()> callback);
    void SimulBattleStart();
    void PredictResult();
    void SaveOriginHP();
    engine::Routine OnReady();
    void EndBattleSimule();
    static void SkipSimulation();
    static void SkipSimulation2();
    void RemoveAgent(Agent* a);
    static glm::vec3 RandomVector3();
    void Update() override;
    // The flagship's shift along z for a side of n ships: 5 per full seven after the first.
    static float WardenSpawnShift(int32_t shipCount);
    // Where roster position j of a side stands: its spawn point, or past the last
    // point in a row when the side is larger than its spawn list.
    static glm::vec3 SpawnPosition(const std::vector<engine::Ref<engine::Transform>>& points, size_t j);

    template <class V>
    void Fields(V& v) {
        v("_camera", _camera);
        v("_playerSpawnList", _playerSpawnList);
        v("_playerWardenSpawn", _playerWardenSpawn);
        v("_enemySpawnList", _enemySpawnList);
        v("_enemyWardenSpawn", _enemyWardenSpawn);
    }

private:
    bool kkk = false;
};

}  // namespace QXPackage::Vorlane
