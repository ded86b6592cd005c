// Generation of the largest map layout (half extent 15, 49 planets, random
// flagship selection, four teams) with the pauses between objects switched off:
// cells and tiles, planets and black-hole zones, features, territory and the
// first Observers. The pools are emptied between runs, outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LargestLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "game/data/GameState.h"
#include "game/data/HexaMapModel.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetModel.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PlanetPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace {

using namespace QXPackage::Vorlane;

// All the set-up above the loop runs once and is not timed. Inside the loop only the build itself
// is timed.
void WorldGenerationLargest(benchmark::State& st) {
    engine::testing::Harness h;
    engine::Log::SetEnabled(false);
    auto tuning = std::make_shared<PrefGame>();
    tuning->_startRate = 1;
    tuning->_gridRadius = 1;
    tuning->Init();
    auto state = std::make_shared<GameState>();
    state->Init();
    // One colour index for each of the four players added in every run.
    state->_teamColorIndex = {0, 8, 12, 10};
    for (GridType t :
         {GridType::Planet, GridType::PlanetWarden, GridType::PlanetGas, GridType::PlenetRing, GridType::Star,
          GridType::BlackHole, GridType::Asteroid, GridType::Gas, GridType::Ice, GridType::Comet})
        for (int no : {0, 1}) {
            // Two numbered rows for each of the ten grid types, 20 in all. Assign comes last, when
            // type, number and id are set.
            auto row = std::make_shared<PlanetModel>();
            row->_type = t;
            row->_no = no;
            row->id = PlanetModel::MakeId(t, no);
            row->Assign();
        }
    for (ShipType t : {ShipType::Observer, ShipType::Warden})
        for (int no : {0, 1}) {
            // The same pattern for the two ship types, with hit points and view range also filled
            // in before Assign.
            auto row = std::make_shared<ShipModel>();
            row->_type = t;
            row->_no = no;
            row->id = ShipModel::MakeId(t, no);
            row->_hp = 50;
            row->_fov = 2;
            row->Assign();
        }
    auto user = std::make_shared<UserData>();
    UserData::Instance = user;
    auto* grid = engine::SceneObject::Create("HexaGrid")->AddComponent<CheckHexaGrid>();
    auto* mesh = engine::SceneObject::Create("Floor")->AddComponent<HexaGridProceduralMesh>();
    // 33 columns from -16 reach +16, one cell beyond the map's half extent of 15 on each side. The
    // array below must keep the same 33 x 33 = 1,089 entries.
    mesh->_gridWidthCount = 33;
    mesh->_startPoint = Point(-16, 16);
    mesh->_grid.assign(33 * 33, 0);
    mesh->Init();
    auto* world = engine::SceneObject::Create("World")->AddComponent<MakeWorldHexa>();
    world->_hexaGrid = grid;
    world->_hexaMesh = mesh;
    // The single resume in the loop depends on this zero.
    world->_delayBetweenSpawns = 0;
    engine::SceneObject::Create("GameController")->AddComponent<GameController>();
    auto* pools = engine::SceneObject::Create("Pools");
    auto* units = pools->AddComponent<UnitPoolManager>();
    auto* planets = pools->AddComponent<PlanetPoolManager>();

    // Built once and handed to every run, so making the layout is not part of the result.
    auto map = bench::LargestLayout();

    for (auto _ : st) {
        st.PauseTiming();
        units->InitPool();
        planets->InitPool();
        // Runs one engine frame while the clock is stopped, so work that emptying the pools left
        // for the next frame is not charged to the build.
        h.Step();
        world->InitWorld(0);
        // Fresh play data for each run, with four players of index 0 to 3 and no team yet, so
        // units listed by the last run are not counted again.
        auto play = user->NewPlayData("largest");
        for (int t = 0; t < 4; ++t) play->_player.push_back(std::make_shared<UserState>(TeamType::None, t));
        st.ResumeTiming();
        engine::Routine build = world->MakeWorldAsync(map, play);
        // Nothing resumes the routine a second time: if it suspended for a spawn delay, the rest
        // of the world would not be built or timed.
        build.handle().resume();
        benchmark::DoNotOptimize(build.done());
    }
    // What one build made, to show the whole world is in the timing.
    size_t observers = 0;
    // Read after the loop, so the counters describe the last run and not a sum over all runs.
    for (auto& side : user->GetPlayData()->_player) observers += side->_unitList.size();
    st.counters["cells"] = double(user->GetGridDataDic().size());
    st.counters["planets"] = double(user->GetPlanetDataDic(0).size());
    st.counters["observers"] = double(observers);
    // The log switch is static and would otherwise stay off after this benchmark.
    engine::Log::SetEnabled(true);
}
BENCHMARK(WorldGenerationLargest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
