// A whole headless game on the designer data under resources/: the settings and
// tables as the start-up loads them, the built-in default progress, the choice
// the chapter or stage selection makes, the game scene "Game" with its phase
// graph, and a small scripted player for team 0. The player only uses what a
// tap on the map or a command menu's button uses: the tap hand-over, unit
// selection, the build and ship slots' purchase and placement, tech purchase,
// the level-up choice, a unit marker's occupy button and the end-turn event. Everything else (world building,
// opponents building, moving and attacking, battles, the end of the game and
// the result) is the game's own, driven by the graph. Used by the whole-game
// tests and the games-per-second benchmark, so it has no test framework in it.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameStatics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "framework/Flag.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "framework/PrefQXPackage.h"
#include "framework/UpdatableManager.h"
#include "framework/Wallet.h"
#include "game/data/Background.h"
#include "game/data/BuildingModel.h"
#include "game/data/CampaignModel.h"
#include "game/data/EnvModel.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameDebug.h"
#include "game/data/GameSimulData.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaMapModel.h"
#include "game/data/HexaPlayData.h"
#include "game/data/MineralModel.h"
#include "game/data/ModuleModel.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetLevel.h"
#include "game/data/PlanetModel.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefStandard.h"
#include "game/data/ShipCustomParts.h"
#include "game/data/ShipModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/StageModel.h"
#include "game/data/Tech.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/units/GridMover.h"
#include "game/world/BuildOrderManager.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/WayPoolManager.h"

namespace wholegame {

using namespace QXPackage::Vorlane;

// Lets the driver put the process-wide settings and stable models back between games.
struct FrameworkPrefSlot : QXPackage::PrefQXPackage {
    static void Use(std::shared_ptr<QXPackage::PrefQXPackage> p) { SetInstance(std::move(p)); }
};
struct TuningSlot : PrefGame {
    static void Clear() { SetInstance(nullptr); }
};
struct OptionsSlot : PrefStandard {
    static void Clear() { SetInstance(nullptr); }
};
struct StateSlot : GameState {
    static void Clear() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};
struct SimulSlot : GameSimulData {
    static void Clear() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};
struct CoreSlot : GameCoreState {
    static void Clear() { SetInstance(nullptr); }
};

template <class T>
void ClearRows() {
    QXPackage::ModelList<T>::list.reset();
    QXPackage::ModelList<T>::dict.reset();
}

// Everything a game leaves in process-wide places: tables, settings, stable
// models, the progress and its services, the running game's statics.
inline void ClearProcessState() {
    if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
    ClearRows<Background>();
    ClearRows<BuildingModel>();
    ClearRows<CampaignModel>();
    ClearRows<EnvModel>();
    ClearRows<HexaMapModel>();
    ClearRows<MineralModel>();
    ClearRows<ModuleModel>();
    ClearRows<PlanetLevel>();
    ClearRows<PlanetModel>();
    ClearRows<ShipCustomParts>();
    ClearRows<ShipModel>();
    ClearRows<StageModel>();
    ClearRows<Tech>();
    ShipModel::_TypeList.clear();
    ShipCustomParts::_TypeList.clear();
    gametest::ClearRunningGameStatics();
    GameController::_continue = false;
    GameController::_myWarden.clear();
    GameController::_enemyWarden.clear();
    TuningSlot::Clear();
    OptionsSlot::Clear();
    StateSlot::Clear();
    SimulSlot::Clear();
    CoreSlot::Clear();
    FrameworkPrefSlot::Use(nullptr);
    BuildOrderManager::Clear();
    UserData::Instance.reset();
    QXPackage::Wallet::Instance.reset();
    QXPackage::Flag::Instance.reset();
    QXPackage::FsmEntity::currentFsm = nullptr;
    QXPackage::Localization::ResetState();
    // The update loop's manager counts its own destruction as the quit; a new game starts a new one.
    QXPackage::UpdatableManager::isQuit = false;
}

// What the selection screens choose before the game scene loads.
struct GameSetup {
    int mode = 0;                // 0 a story chapter, 1 a stage
    int chapterIndex = 0;        // story: chapter "campaign{index + 1:00}"
    int stageLevel = 0;          // stage: the stage level played
    int clearedStageBefore = 0;  // stage: the highest level cleared so far
    uint32_t seed = 1;
    bool pushToFlagship = true;    // false: units take planets and strike what comes near, no more
    int maxFrames = 60 * 60 * 60;  // an hour of game time at 60 frames a second
    bool tutorialSeen = true;      // false: the first story game's tutorial runs
};

// How a game ended, as the result screens would read it.
struct GameResult {
    std::string finalState;
    bool ended = false;
    bool won = false;
    int turn = 0;
    int maxTurn = 0;
    int frames = 0;
    std::vector<int64_t> scores;  // per team
    double coinsBefore = 0, coinsAfter = 0, gemsAfter = 0;
    int clearedCampaignBefore = 0, clearedStageBefore = 0;
    int clearedCampaign = 0, clearedStage = 0;
    bool keptStory = false, keptStage = false;
    int shipsBuilt = 0, buildingsBuilt = 0, techsLearned = 0, attacksOrdered = 0, planetsTaken = 0;

    // Same end: the same turn, winner and scores.
    bool SameEnd(const GameResult& o) const {
        return finalState == o.finalState && won == o.won && turn == o.turn && scores == o.scores &&
               coinsAfter == o.coinsAfter;
    }
};

// ---- how the scripted players choose (shared by the world and the tap player) ----

using CellSet = std::set<std::pair<int, int>>;

// The nearest planet cell the player does not own and nobody stands on, other
// than an opponent's flagship planet, and none already claimed this turn.
inline Point NearestFreePlanet(Point from, const CellSet& claimed, bool& found) {
    found = false;
    Point best{};
    int bestD = 1 << 30;
    for (auto& [point, cell] : UserData::Instance->GetGridDataDic()) {
        if (!cell || !cell->CheckInPlanet() || cell->_teamID == 0 || cell->_type == GridType::PlanetWarden)
            continue;
        if (cell->_unitInfo && cell->_unitInfo->_isAlive) continue;
        if (claimed.count({point.x, point.y})) continue;
        int d = GridMover::HexDistance(from, point);
        if (d < bestD) bestD = d, best = point, found = true;
    }
    return best;
}

inline GridMover* NearestFoeWarden(Point from) {
    GridMover* best = nullptr;
    int bestD = 1 << 30;
    for (auto& w : GameController::_enemyWarden) {
        if (!w || !w->_isAlive) continue;
        int d = GridMover::HexDistance(from, w->_currentGrid);
        if (d < bestD) bestD = d, best = w.get();
    }
    return best;
}

// Which designs the player launches first: cruisers, then fighters, then
// patrols; 9 for the kinds it never launches.
inline int ShipRank(ShipType t) {
    switch (t) {
        case ShipType::Cruiser2:
            return 0;
        case ShipType::Cruiser:
            return 1;
        case ShipType::Fighter2:
            return 2;
        case ShipType::Fighter:
            return 3;
        case ShipType::Patrol2:
            return 4;
        case ShipType::Patrol:
            return 5;
        default:
            return 9;
    }
}

struct MoveChoice {
    Point target{};
    bool found = false;
    bool attack = false;
    bool claimsPlanet = false;  // the target is the free planet the unit heads for
};

// Where a selected unit goes, read from the move and attack area its selection
// shows: a foe in reach (a flagship first), else the reachable cell nearest the
// nearest free planet or, failing one, the nearest opposing flagship. A
// flagship only strikes what is in reach.
inline MoveChoice ChooseMove(const GridMover& unit, bool warden, bool pushToFlagship,
                             const CellSet& claimed) {
    MoveChoice out;
    bool planetFound = false;
    Point goal{};
    if (!warden) goal = NearestFreePlanet(unit._currentGrid, claimed, planetFound);
    GridMover* foe = NearestFoeWarden(unit._currentGrid);
    bool hasGoal = planetFound || (foe && pushToFlagship);
    if (!planetFound && foe) goal = foe->_currentGrid;
    int bestD = 1 << 30;
    for (auto& [point, cell] : UserData::Instance->GetGridDataDic()) {
        if (!cell || !cell->_movableArea) continue;
        GridMover* there = cell->_unitInfo.get();
        if (there && there->_isAlive && there->_teamID != 0) {
            int pr = there->GetShipInfo() && there->GetShipInfo()->_type == ShipType::Warden ? -1 : 0;
            if (!out.attack || pr < bestD) {
                out.attack = out.found = true;
                bestD = pr;
                out.target = point;
            }
            continue;
        }
        if (out.attack || warden || there || !hasGoal) continue;
        int d = GridMover::HexDistance(point, goal);
        if (d < bestD && d < GridMover::HexDistance(unit._currentGrid, goal)) {
            bestD = d;
            out.target = point;
            out.found = true;
        }
    }
    out.claimsPlanet = out.found && !out.attack && planetFound && out.target == goal;
    return out;
}

class WholeGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Loads the settings, tables and stable models from resources/ (the default
    // progress among them) as the start-up hooks do, then stands in for the
    // selection screen: mode, chapter or stage, and a new game. Loads "Game".
    bool Start(const GameSetup& setup) {
        _setup = setup;
        ClearProcessState();
        engine::Resources::ClearCache();
        QXPackage::Localization::localizationHasBeenSet = true;
        QXPackage::Pref<>::OnLoad();
        QXPackage::ModelList<>::OnLoad();
        QXPackage::ModelStable<>::OnLoad();
        auto pref = QXPackage::PrefQXPackage::Instance();
        auto start = pref ? std::make_shared<QXPackage::PrefQXPackage>(*pref)
                          : std::make_shared<QXPackage::PrefQXPackage>();
        start->startFsmName = "Game";
        start->startSceneName = "Game";
        FrameworkPrefSlot::Use(start);
        engine::Random::InitState(setup.seed);

        auto user = UserData::Instance;
        auto state = GameState::Instance();
        if (!user || !state) return false;
        GameController::_gameMode = setup.mode;
        GameController::_continue = false;
        if (setup.mode == 0) {
            user->_recentPlayingCampaignIndex = setup.chapterIndex;
            auto row = CampaignModel::GetCampaign(setup.chapterIndex);
            if (!row) return false;
            state->_mapID = row->id;
        } else {
            user->_recentStageIndex = setup.stageLevel;
            user->_clearedStageIndex = setup.clearedStageBefore;
        }
        _result.clearedCampaignBefore = user->_clearedCampaignIndex;
        _result.clearedStageBefore = user->_clearedStageIndex;
        if (auto* wallet = QXPackage::Wallet::Instance.get())
            _result.coinsBefore = wallet->GetCredit(QXPackage::CostType::Point);
        // The scripted player has been through the first game's tutorial, unless a test asks for it.
        if (auto* flags = QXPackage::Flag::Instance.get())
            flags->SetFlag("tutorialChapter1", setup.tutorialSeen ? 1 : 0);

        if (!engine::SceneManager::LoadSceneNow("Game")) return false;
        if (auto* world = MakeWorldHexa::Instance()) world->_delayBetweenSpawns = 0;
        QXPackage::FsmEntity::OnLoad();
        return true;
    }

    // Runs frames until the result phase has run or the frame budget is spent.
    GameResult Play() {
        int frames = 0;
        while (frames < _setup.maxFrames) {
            std::string active = Active();
            if (active == "StoryResult" || active == "StageResult" || active == "WorldFailed") break;
            if (active == "PlayerTurn") PlayerFrame();
            // The scripted player acts on the world itself; a command menu its
            // taps opened is left at once, as the back key leaves it.
            if (IsCommandMenu(active)) QXPackage::FsmEntity::SendEvent("BACK");
            engine::Runtime::Get().Frame(kFrame);
            ++frames;
        }
        _result.frames = frames;
        Collect();
        return _result;
    }

    static bool IsCommandMenu(const std::string& state) {
        return state == "BuildMenu" || state == "ShipMenu" || state == "TechMenu" || state == "LevelUpMenu" ||
               state == "StarLinkMenu" || state == "selectShip";
    }

    static std::string Active() {
        auto& fsm = QXPackage::FsmEntity::currentFsm;
        return fsm ? fsm->activeStateName() : "";
    }

private:
    // ---- the scripted player --------------------------------------------------

    enum class Step { Occupy, Produce, Build, Move, End, Wait };

    std::shared_ptr<UserState> Side(int team) const {
        auto user = UserData::Instance;
        auto game = user ? user->GetPlayData() : nullptr;
        return game ? game->GetTeam(team) : nullptr;
    }

    static bool Busy() {
        auto* c = GameController::Instance();
        if (!c || c->_isMoveShip()) return true;
        for (auto& w : GameController::_myWarden)
            if (w && w->_state != GridMover::kIdle) return true;
        auto user = UserData::Instance;
        auto side = user && user->GetPlayData() ? user->GetPlayData()->GetTeam(0) : nullptr;
        if (side)
            for (auto& u : side->_unitList)
                if (u && u->_isAlive && u->_state != GridMover::kIdle) return true;
        return false;
    }

    void PlayerFrame() {
        auto game = UserData::Instance ? UserData::Instance->GetPlayData() : nullptr;
        if (!game || GameState::_endGame) return;
        int turn = game->_turn.Value();
        if (turn != _turn) {
            _turn = turn;
            _step = Step::Occupy;
            _moved.clear();
            _tapped.clear();
            _claimed.clear();
        }
        if (Busy()) {
            _idle = 0;
            return;
        }
        if (++_idle < 2) return;  // let the graph settle after a command
        _idle = 0;
        ChooseLevelUp();
        switch (_step) {
            case Step::Occupy:
                if (!OccupyOne()) _step = Step::Produce;
                break;
            case Step::Produce:
                if (!ProduceShip()) _step = Step::Build;
                break;
            case Step::Build:
                if (!BuildOne()) _step = Step::Move;
                break;
            case Step::Move:
                if (!MoveOne()) _step = Step::End;
                break;
            case Step::End:
                _step = Step::Wait;
                QXPackage::FsmEntity::SendEvent("ENDTRUN");
                break;
            case Step::Wait:
                break;
        }
    }

    // The level-up menu's first offer, once per level.
    void ChooseLevelUp() {
        auto planet = GameState::_planetUp;
        if (!planet) return;
        std::pair<const PlanetData*, int> key{planet.get(), planet->_level};
        if (_levelled.count(key)) return;
        _levelled.insert(key);
        auto offer = planet->GetRandomOptions();
        if (!offer.empty() && offer.front()) planet->ApplyLevelUp(*offer.front());
    }

    static bool Learned(TechType tech) {
        return tech == TechType::None || UserData::Instance->IsLearned(tech, 0, GameController::_gameMode);
    }

    // The tech modal's purchase, as a slot offers it for a locked entry.
    bool Learn(TechType tech) {
        if (Learned(tech)) return true;
        if (!UserData::Instance->BuyTech(tech, 0)) return false;
        ++_result.techsLearned;
        return true;
    }

    // A tap on the own flagship planet opens the ship menu; its slot buys the
    // first design that can be had, a combat design before the others.
    bool ProduceShip() {
        auto* c = GameController::Instance();
        auto* world = MakeWorldHexa::Instance();
        auto* grid = CheckHexaGrid::Instance();
        auto side = Side(0);
        if (!c || !world || !grid || !side) return false;
        std::shared_ptr<PlanetData> home;
        for (auto& p : side->_ownedPlanets)
            if (p && p->_type == GridType::PlanetWarden) home = p;
        if (!home || !side->CheckCapacity() || !world->CheckPointHasShipBuildSpace(home->_grid, 0))
            return false;
        c->_spaceshipList.clear();
        grid->SelectGridNeed(home->_grid);
        if (c->_spaceshipList.empty()) return false;
        float rate = 1.0f;
        if (!GameController::_myWarden.empty() && GameController::_myWarden[0])
            if (auto info = GameController::_myWarden[0]->GetShipInfo()) rate = info->_saleRate;
        auto user = UserData::Instance;
        std::vector<std::shared_ptr<UnitData>> designs;
        for (const auto& id : c->_spaceshipList)
            if (auto d = user->GetSpaceship(id)) designs.push_back(d);
        std::stable_sort(designs.begin(), designs.end(), [&](const auto& a, const auto& b) {
            return ShipRank(a->_type) < ShipRank(b->_type);
        });
        for (auto& d : designs) {
            if (ShipRank(d->_type) == 9) continue;
            if (!Learned(d->GetTechType()) && !Learn(d->GetTechType())) continue;
            int star = int(std::nearbyint(rate * float(d->StarCost())));
            int gas = d->GasCost() > 0 ? int(std::nearbyint(rate * float(d->GasCost()))) : 0;
            if (!user->ValidateAndConsume(0, star, gas)) continue;
            if (!world->MakeUnit(d->_type, home->_grid, 0)) return false;
            ++_result.shipsBuilt;
            return true;
        }
        return false;
    }

    // A tap on a free territory cell opens the build menu; its slot buys the
    // first offered building whose tech is learned (or can be bought).
    bool BuildOne() {
        auto* c = GameController::Instance();
        auto* grid = CheckHexaGrid::Instance();
        auto* pool = BuildingPoolManager::Instance();
        auto user = UserData::Instance;
        if (!c || !grid || !pool || !user) return false;
        auto tuning = PrefGame::Instance();
        for (auto& [point, cell] : user->GetGridDataDic()) {
            if (!cell || cell->_teamID != 0 || cell->_buildingType != BuildingType::None ||
                cell->CheckInPlanet() || cell->_unitInfo || _tapped.count({point.x, point.y}))
                continue;
            _tapped.insert({point.x, point.y});
            c->_currentBuildings.clear();
            grid->SelectGridNeed(point);
            for (BuildingType type : c->_currentBuildings) {
                auto row = BuildingModel::GetBuilding(type);
                if (!row || (!Learned(row->_techType) && !Learn(row->_techType))) continue;
                if (!user->ValidateAndConsume(0, row->_cost, 0)) continue;
                pool->CreateBuilding(row->_type, point);
                c->_onScoreChange.Raise(PlayerScores(
                    0, ScoreType::Econmy, point, row->GetScoreRate() * (tuning ? tuning->_ecoBuilding : 0)));
                ++_result.buildingsBuilt;
                return true;
            }
            return true;  // one tap per frame
        }
        return false;
    }

    // The occupy button on the marker of a unit that starts its turn on a planet
    // the player does not own: the planet and its territory become the player's.
    bool OccupyOne() {
        auto* world = MakeWorldHexa::Instance();
        auto side = Side(0);
        if (!world || !side) return false;
        for (auto& u : side->_unitList) {
            if (!u || !u->IsActionable() || _moved.count(u.get())) continue;
            auto cell = world->GetGridInfo(u->_currentGrid);
            auto info = u->GetShipInfo();
            if (!cell || !info || info->_isMove || !cell->CheckInPlanet() || cell->_teamID == 0) continue;
            _moved.insert(u.get());
            if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
            world->OccupyTerritory(u->_currentGrid, 1, 0);
            u->EndAction();
            ++_result.planetsTaken;
            return true;
        }
        return false;
    }

    // Selects the next own unit that can act and taps where it should go: a foe
    // in reach (a flagship first), else the reachable cell nearest the nearest
    // opposing flagship. The flagship itself only strikes what is in reach.
    bool MoveOne() {
        auto* c = GameController::Instance();
        auto* grid = CheckHexaGrid::Instance();
        auto user = UserData::Instance;
        auto side = Side(0);
        if (!c || !grid || !user || !side) return false;
        std::vector<GridMover*> order;
        for (auto& u : side->_unitList)
            if (u) order.push_back(u.get());
        for (auto& w : GameController::_myWarden)
            if (w) order.push_back(w.get());
        for (GridMover* unit : order) {
            if (_moved.count(unit) || !unit->IsActionable()) continue;
            _moved.insert(unit);
            auto info = unit->GetShipInfo();
            if (!info || info->_isMove) continue;
            bool warden = info->_type == ShipType::Warden;
            c->SelectGridMover(unit);
            MoveChoice move = ChooseMove(*unit, warden, _setup.pushToFlagship, _claimed);
            if (!move.found) {
                c->ReleaseTarget();
                continue;
            }
            if (move.attack) ++_result.attacksOrdered;
            if (move.claimsPlanet) _claimed.insert({move.target.x, move.target.y});
            grid->SelectGridNeed(move.target);
            return true;
        }
        return false;
    }

    void Collect() {
        _result.finalState = Active();
        _result.ended = GameState::_endGame;
        _result.won = GameState::_stageClear;
        auto user = UserData::Instance;
        if (!user) return;
        if (auto game = user->GetPlayData()) {
            _result.turn = game->_turn.Value();
            _result.maxTurn = game->_maxTurn;
            for (auto& s : game->_player) _result.scores.push_back(s ? s->_score.Value() : 0);
        }
        if (auto* wallet = QXPackage::Wallet::Instance.get()) {
            _result.coinsAfter = wallet->GetCredit(QXPackage::CostType::Point);
            _result.gemsAfter = wallet->GetCredit(QXPackage::CostType::CashPoint);
        }
        _result.clearedCampaign = user->_clearedCampaignIndex;
        _result.clearedStage = user->_clearedStageIndex;
        _result.keptStory = user->_writeStroy;
        _result.keptStage = user->_writeStage;
    }

    GameSetup _setup;
    GameResult _result;
    int _turn = -1;
    int _idle = 0;
    Step _step = Step::Wait;
    std::set<GridMover*> _moved;
    CellSet _tapped;
    CellSet _claimed;  // free planets a unit is already heading for this turn
    std::set<std::pair<const PlanetData*, int>> _levelled;
};

}  // namespace wholegame
