// A small game world for the rules of the game records: a headless runtime, a
// turn controller that collects the score events, a world builder for the cell
// searches, hand-made table rows, the tuning and options assets, the running-game
// state and a saved progress whose current game has the sides the test asks for.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "framework/Localization.h"
#include "game/data/BuildingModel.h"
#include "game/data/CampaignModel.h"
#include "game/data/EnvModel.h"
#include "game/data/GameSimulData.h"
#include "game/data/GameState.h"
#include "game/data/HexaMapModel.h"
#include "game/data/MineralModel.h"
#include "game/data/ModuleModel.h"
#include "game/data/PlanetLevel.h"
#include "game/data/PlanetModel.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefStandard.h"
#include "game/data/Rows.h"
#include "game/data/ShipCustomParts.h"
#include "game/data/ShipModel.h"
#include "game/data/StageModel.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace gametest {

using namespace QXPackage::Vorlane;

// Lets a test clear the process-wide instances between cases.
struct TuningAccess : PrefGame {
    static void Clear() { SetInstance(nullptr); }
};
struct OptionsAccess : PrefStandard {
    static void Clear() { SetInstance(nullptr); }
};
struct StateAccess : GameState {
    static void Clear() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};
struct SimulAccess : GameSimulData {
    static void Clear() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};

template <class T>
void ClearTable() {
    QXPackage::ModelList<T>::list.reset();
    QXPackage::ModelList<T>::dict.reset();
}

inline void ClearAllTables() {
    ClearTable<Background>();
    ClearTable<BuildingModel>();
    ClearTable<CampaignModel>();
    ClearTable<EnvModel>();
    ClearTable<HexaMapModel>();
    ClearTable<MineralModel>();
    ClearTable<ModuleModel>();
    ClearTable<PlanetLevel>();
    ClearTable<PlanetModel>();
    ClearTable<ShipCustomParts>();
    ClearTable<ShipModel>();
    ClearTable<StageModel>();
    ClearTable<Tech>();
    ShipModel::_TypeList.clear();
    ShipCustomParts::_TypeList.clear();
}

inline void ClearGameStatics() {
    ClearRunningGameStatics();
    UserData::Instance.reset();
}

// Registers a row as the start-up load would.
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> row) {
    row->Assign();
    return row;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAllTables();
        ClearGameStatics();
        QXPackage::Localization::ResetState();
        // The rules' tests see keys, not the shipped text table.
        QXPackage::Localization::localizationHasBeenSet = true;
        TuningAccess::Clear();
        OptionsAccess::Clear();
        StateAccess::Clear();
        SimulAccess::Clear();

        tuning = std::make_shared<PrefGame>();
        tuning->_startRate = 1.0f;
        tuning->_growthRate = 0.1f;
        tuning->_wardenUpgrade = 0.2f;
        tuning->_startingXP = 5;
        tuning->_ecoResearch = 3;
        tuning->_ecoCastle = 7;
        tuning->_expArea = 2;
        tuning->_combatLevelUp = 11;
        for (int i = 0; i < 16; ++i) tuning->_teamColors.push_back({i / 16.0f, 0, 0, 1});
        tuning->Init();

        state = std::make_shared<GameState>();
        state->Init();
        state->_teamColorIndex = {0, 8, 12, 10, 4, 14};

        user = std::make_shared<UserData>();
        UserData::Instance = user;

        world = engine::SceneObject::Create("world")->AddComponent<MakeWorldHexa>();
        if (!withController) return;
        controller = engine::SceneObject::Create("controller")->AddComponent<GameController>();
        controller->_onScoreChange +=
            QXPackage::QXListener<PlayerScores>(this, [this](PlayerScores s) { scores.push_back(s); });
    }

    void TearDown() override {
        if (ownResources) {
            engine::Paths::SetResourceDir({});
            engine::Resources::ClearCache();
        }
        ClearAllTables();
        ClearGameStatics();
        // The keys-only texts set up above are not left to the next case.
        QXPackage::Localization::ResetState();
        TuningAccess::Clear();
        OptionsAccess::Clear();
        StateAccess::Clear();
        SimulAccess::Clear();
    }

    // A story game with the player and `opponents` sides.
    std::shared_ptr<HexaPlayData> NewGame(int opponents = 1) {
        auto game = std::make_shared<HexaPlayData>("story");
        game->_player.push_back(std::make_shared<UserState>(TeamType::None, 0));
        for (int i = 1; i <= opponents; ++i)
            game->_player.push_back(std::make_shared<UserState>(TeamType::Nakar, i));
        user->_playData = game;
        return game;
    }

    std::shared_ptr<UserState> Side(int team) { return user->GetPlayData()->_player[size_t(team)]; }

    void Learn(int team, TechType tech) { Side(team)->_learnedTech.push_back(tech); }

    // A map cell of the current game.
    std::shared_ptr<GridData> Cell(Point p, GridType type = GridType::None, int team = -1) {
        auto cell = std::make_shared<GridData>(p, 10);
        cell->_type = type;
        cell->_teamID = team;
        user->GetGridDataDic()[p] = cell;
        return cell;
    }

    // Every cell of a square of the map, as the world builder stores them.
    void Map(int halfExtent) {
        for (int x = -halfExtent; x <= halfExtent; ++x)
            for (int y = -halfExtent; y <= halfExtent; ++y)
                if (!user->GetGridDataDic().contains(Point(x, y))) Cell(Point(x, y));
    }

    std::shared_ptr<ShipModel> Ship(ShipType type, int no, int hp, int pow, int def,
                                    std::vector<WeaponType> weapons = {WeaponType::Pulse}) {
        auto row = std::make_shared<ShipModel>();
        row->_type = type;
        row->_no = no;
        row->id = ShipModel::MakeId(type, no);
        row->_hp = hp;
        row->_pow = pow;
        row->_def = def;
        row->_move = 3;
        row->_range = 2;
        row->_starCost = 10;
        row->_gasCost = 2;
        row->_size = Point(3, 2);
        row->_weaponType = std::move(weapons);
        return Register(row);
    }

    std::shared_ptr<ModuleModel> Module(ModuleType type, int no, Point size, ModuleContents contents = {}) {
        auto row = std::make_shared<ModuleModel>();
        row->_type = type;
        row->_no = no;
        row->id = ModuleModel::MakeId(type, no);
        row->_size = size;
        row->_contents = contents;
        return Register(row);
    }

    std::shared_ptr<Tech> TechRow(TechType type, int cost, std::vector<TechType> prev = {}) {
        auto row = std::make_shared<Tech>();
        row->_type = type;
        row->id = Tech::GetTypeToID(type);
        row->_cost = cost;
        row->_prevLink = std::move(prev);
        return Register(row);
    }

    std::shared_ptr<PlanetLevel> Option(PlanetLVType type, int levelLimit, bool oneTime = false,
                                        std::string id = "") {
        auto row = std::make_shared<PlanetLevel>();
        row->_type = type;
        row->id = id.empty() ? PlanetLevel::MakeId(type) : id;
        row->_LevelLimit = levelLimit;
        row->_OneTimeLimit = oneTime;
        return Register(row);
    }

    // Writes a file under a private resource folder and makes that folder the game's.
    void WriteResource(const std::string& path, const std::string& text) {
        auto root = h.dir() / "resources";
        auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        if (!ownResources) {
            engine::Paths::SetResourceDir(root);
            ownResources = true;
        }
        engine::Resources::ClearCache();
    }

    // Sorts the tables as the end of the start-up load does.
    template <class T>
    void Sort() {
        T blank;
        blank.Init();
    }

    engine::testing::Harness h;
    std::shared_ptr<PrefGame> tuning;
    std::shared_ptr<GameState> state;
    std::shared_ptr<UserData> user;
    MakeWorldHexa* world = nullptr;
    // A test of the records alone clears this in its constructor: no turn controller then.
    bool withController = true;
    GameController* controller = nullptr;
    std::vector<PlayerScores> scores;
    bool ownResources = false;
};

}  // namespace gametest
