// The turn controller of the game scene: the static game mode (0 story, 1
// stage), the flagship lists, the player's selection, the side whose slot runs,
// the busy flag that taps wait for, and the events the battle-map screens hear.
// The scene's state machine calls its phase methods by name and is told what
// comes next by the named events they send.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/PlayerScores.h"
#include "game/data/Point.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

class BuildDetail;
class GridData;
class PlanetData;
class SpaceUnitData;
class IReviewPrompt;
class IErrorReportMail;

class GameController : public Singleton<GameController> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameController";

    // ---- shared layout ----
    // 0 story, 1 stage; set by the chapter and stage selection screens.
    static int32_t _gameMode;
    static bool _continue;
    static QXAction<GridMover*> onFocusChange;
    static float _camFovStore;

    QXAction<GridMover*> _onShipDestroy;
    std::map<int32_t, std::vector<std::shared_ptr<PlanetData>>>* StarLinkList() { return _starLinkList.get(); }
    std::unique_ptr<std::map<int32_t, std::vector<std::shared_ptr<PlanetData>>>> _starLinkList;
    QXAction<PlayerScores> _onScoreChange;
    engine::Ref<GridMover> _currentGridMover;
    QXAction<GridMover*> onTargetChange;
    QXAction<GridData*> onGridChange;
    QXAction<int32_t, GridMover*> onShipActionChange;
    Point _currentGird;
    std::vector<BuildingType> _currentBuildings;
    std::vector<std::string> _spaceshipList;
    static inline std::vector<engine::Ref<GridMover>> _myWarden;
    static inline std::vector<engine::Ref<GridMover>> _enemyWarden;
    QXAction<bool> onBattleChange;
    int32_t _turnOrder = 0;
    bool isEnemysMove = false;
    int32_t _unitIndex = 0;

    bool _isMoveShip() const { return kkk; }
    void set_isMoveShip(bool value);

    void OnEnable() override;
    void OnDisable() override;

    // Sends a named event to the scene's current state machine.
    static void SendEvent(const std::string& eventName);
    static std::string ActiveStateName();

    void AllUnitInit(int32_t teamID);
    void AllPlanetInit(int32_t teamID);
    void AddWarden(GridMover* mover);
    GridMover* FindWardenMover(int32_t teamId) const;
    GridMover* FindWardenMover(int32_t teamId, const SpaceUnitData* data) const;
    GridMover* GetEnemyWarden(int32_t teamID) const;
    GridMover* GetEnemyWarden() const { return GetEnemyWarden(_turnOrder); }
    GridMover* FindGridMover(const SpaceUnitData* data) const;
    static std::shared_ptr<SpaceUnitData> GetUnitData(int32_t id);
    static std::shared_ptr<GridData> GetGridInfo(Point pos);

    // Listeners of the controller's own events.
    void RemoveUnit(GridMover* unit);
    void ScoreChange(PlayerScores scores);
    void ShipActionChange(int32_t teamID, GridMover* mover);
    void WaitIsDONE();

    // ======== units, combat and opponents ========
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

    // ---- opponents' build orders ----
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
    bool BuildSpaceStructure(BuildingType buildingType, Point grid, int32_t teamID);
    bool OrderSkillLearning(const BuildDetail& order, int32_t teamID);
    bool AnalyzeAndOrderSkill(const BuildDetail& order, int32_t teamID);

    // ---- opponents' moves ----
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
    static void GotoPage();
    void SendEmail(const std::string& msg);
    // The review dialog and the mail service; the menus and the mail layer set them.
    static inline std::shared_ptr<IReviewPrompt> reviewPrompt;
    static inline std::shared_ptr<IErrorReportMail> errorReportMail;
    // ======== end of units, combat and opponents ========

private:
    bool kkk = false;
    void OnShipDestroyed(GridMover* unit) { RemoveUnit(unit); }
};

}  // namespace QXPackage::Vorlane
