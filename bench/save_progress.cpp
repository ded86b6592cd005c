// A full save of a late-game progress, as the background saver makes it: about
// 1,000 cells, 300 units and 50 planets in each of the two games and a hangar of
// 30 designs with modules. MainThreadShare is what the main thread does before
// the worker starts (stamp and serialise the envelope); FullSave adds the
// worker's part (encipher, write the copy, read it back, replace the main file).
// Targets: FullSave under 5 ms, MainThreadShare under 1 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/FileManager.h"
#include "game/data/UserData.h"

namespace {

namespace fs = std::filesystem;
using namespace QXPackage::Vorlane;
using QXPackage::FileData;
using QXPackage::FileManager;

std::shared_ptr<UserData> LateGame() {
    auto user = std::make_shared<UserData>();
    const ShipType types[] = {ShipType::Observer, ShipType::WardenKiller, ShipType::Patrol,
                              ShipType::Patrol2,  ShipType::Fighter,      ShipType::Fighter2,
                              ShipType::Cruiser,  ShipType::Cruiser2,     ShipType::Warden};
    for (int no = 1; no <= 3; ++no)
        for (ShipType type : types) {
            auto design = std::make_shared<UnitData>();
            design->_type = type;
            design->_no = no;
            design->_shipID = "ship_" + std::to_string(int(type)) + "_" + std::to_string(no);
            design->_partList = std::make_shared<ShipCustomInfo>();
            for (int m = 0; m < 6; ++m) {
                auto module = std::make_shared<ModuleData>();
                module->_unitID = design->_shipID;
                module->_moduleID = "module_Pow_" + std::to_string(m);
                module->_coordinates = Point(m % 3, m / 3);
                design->_moduleList.push_back(module);
            }
            user->_spaceUnitAll[design->_shipID] = design;
            user->_equipmentDict[type] = design->_shipID;
        }
    for (int i = 0; i < 40; ++i) user->_modulePurchased.push_back("module_" + std::to_string(i));
    user->_attRewardFlag.assign(14, true);
    user->_attRewardGetFlag.assign(14, false);
    for (int mode : {0, 1}) {
        auto game = std::make_shared<HexaPlayData>(mode == 0 ? "campaign10" : "stage");
        for (int team = 0; team < 4; ++team) {
            auto side = std::make_shared<UserState>();
            side->_teamID = team;
            side->_name = team == 0 ? "Player" : "Opponent";
            side->_learnedTech = {TechType::Rock_0, TechType::Gas_0, TechType::Ice_0, TechType::Gas_a2};
            side->_pendingSkills = {TechType::Rock_a1, TechType::Rock_a2, TechType::Star_0};
            game->_player.push_back(side);
        }
        (mode == 0 ? user->_playData : user->_playStageData) = game;
        auto& cells = user->GetGridDataDic(mode);
        for (int i = 0; i < 1000; ++i) {
            auto cell = std::make_shared<GridData>(Point(i % 40, i / 40), 10 + i % 7);
            cell->_teamID = i % 5 - 1;
            cell->_explorationType = 8 + i % 20;
            cell->_foundTeams = {0, 1, 2};
            cells[cell->_grid] = cell;
        }
        auto& units = user->GetSpaceUnitDataDic(mode);
        for (int id = 1; id <= 300; ++id) {
            auto unit = std::make_shared<SpaceUnitData>();
            unit->_type = types[id % 9];
            unit->_saveID = id;
            unit->_teamID = id % 4;
            unit->_hp = 100 + id;
            units[id] = unit;
        }
        auto& planets = user->GetPlanetDataDic(mode);
        for (int id = 1; id <= 50; ++id) {
            auto planet = std::make_shared<PlanetData>();
            planet->_type = GridType::Planet;
            planet->_grid = Point(id, id % 25);
            planet->_saveID = id;
            for (int r = 0; r < 6; ++r) planet->_orbitalRegion.push_back(Point(id + r, id % 25));
            planets[id] = planet;
        }
    }
    return user;
}

class SaveWorld {
public:
    SaveWorld() {
        engine::Log::SetEnabled(false);
        dir = fs::temp_directory_path() / ("vorlane-bench-save-" + std::to_string(getpid()));
        fs::create_directories(dir);
        FileManager::ResetState();
        FileManager::interalPathCache = dir.string();
        FileManager::InsertFileDataToCache("userData", std::make_shared<FileData>(LateGame()));
    }
    ~SaveWorld() {
        FileManager::ResetState();
        std::error_code ec;
        fs::remove_all(dir, ec);
        engine::Log::SetEnabled(true);
    }
    fs::path dir;
};

void MainThreadShare(benchmark::State& state) {
    SaveWorld world;
    size_t bytes = 0;
    for (auto _ : state) {
        auto prepared = FileManager::PrepareCacheWrite("userData");
        bytes = prepared->plain.size();
        benchmark::DoNotOptimize(prepared);
    }
    state.counters["save_bytes"] = double(bytes);
}
BENCHMARK(MainThreadShare)->Unit(benchmark::kMillisecond);

void FullSave(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        auto prepared = FileManager::PrepareCacheWrite("userData");
        auto outcome = FileManager::WritePrepared(*prepared, true);
        if (!outcome.ok) state.SkipWithError("the save failed");
    }
}
BENCHMARK(FullSave)->Unit(benchmark::kMillisecond);

// The parts of a full save, to see where its time goes.
void Part_Serialise(benchmark::State& state) {
    SaveWorld world;
    auto envelope = FileManager::fileCache.find("userData")->second;
    for (auto _ : state) benchmark::DoNotOptimize(FileManager::SerializeGraph(envelope));
}
BENCHMARK(Part_Serialise)->Unit(benchmark::kMillisecond);

void Part_Encipher(benchmark::State& state) {
    SaveWorld world;
    auto plain = FileManager::PrepareCacheWrite("userData")->plain;
    for (auto _ : state) benchmark::DoNotOptimize(FileManager::Encipher(plain));
}
BENCHMARK(Part_Encipher)->Unit(benchmark::kMillisecond);

void Part_ReadBack(benchmark::State& state) {
    SaveWorld world;
    auto prepared = FileManager::PrepareCacheWrite("userData");
    FileManager::WritePrepared(*prepared, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(FileManager::DecryptAndDeserialize<FileData>(world.dir / "userData.bytes"));
}
BENCHMARK(Part_ReadBack)->Unit(benchmark::kMillisecond);

void Part_WriteUnchecked(benchmark::State& state) {
    SaveWorld world;
    auto prepared = FileManager::PrepareCacheWrite("userData");
    for (auto _ : state) benchmark::DoNotOptimize(FileManager::WritePrepared(*prepared, false));
}
BENCHMARK(Part_WriteUnchecked)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
