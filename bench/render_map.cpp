// One frame of the largest map at 1280x720 on the software backend: the game
// scene with its generated floor, planet, environment and ship templates, a
// world of half extent 15 with 49 planets and four teams, every cell explored
// (so every object is drawn), a ship of each team beside every planet as far
// as there is room, and the camera framing the whole map.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LargestLayout.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaMapModel.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/MapOverview.h"

namespace {

using namespace QXPackage::Vorlane;

void BM_RenderLargestMap(benchmark::State& state) {
    engine::testing::Harness h;
    engine::SoftwareDevice device(1280, 720);
    engine::Renderer::SetDevice(&device);
    engine::Application::SetScreen(1280, 720, engine::Application::dpi());
    engine::Log::SetEnabled(false);
    GameController::_gameMode = 1;
    engine::StartupHooks::Boot("Game");
    GameController::ResetGame();
    GameController::InitGameStage();
    GameController::InitHexaMap();

    auto* world = MakeWorldHexa::Instance();
    auto user = UserData::Instance;
    if (!world || !user) {
        state.SkipWithError("the game scene or the progress did not load");
        return;
    }
    world->_delayBetweenSpawns = 0;
    auto map = bench::LargestLayout();
    world->InitWorld(1);
    auto play = user->NewPlayData("largest");
    for (int t = 0; t < 4; ++t) play->_player.push_back(std::make_shared<UserState>(TeamType::None, t));
    engine::Routine build = world->MakeWorldAsync(map, play);
    build.handle().resume();

    // Everything explored, and ships around every planet.
    const auto& colours = GameState::Instance()->_teamColorIndex;
    for (auto& [point, cell] : user->GetGridDataDic())
        if (world->IsOnMap(cell->_grid))
            world->SetGridUVMesh(cell->_grid, cell->_teamID < 0 ? 2 : 8 + colours[size_t(cell->_teamID)]);
    const ShipType types[] = {ShipType::Patrol, ShipType::Cruiser, ShipType::Fighter, ShipType::Observer};
    int team = 0;
    for (auto& [id, planet] : user->GetPlanetDataDic(1))
        for (int k = 0; k < 2; ++k, team = (team + 1) % 4)
            world->MakeUnit(types[(id + k) % 4], planet->_grid, team);
    if (auto* camera = engine::Camera::main()) MapOverview::FrameCamera(*camera, *world);
    h.Step(3);

    for (auto _ : state) {
        engine::Runtime::Get().Frame(1.0f / 60);
        benchmark::ClobberMemory();
    }
    size_t units = 0;
    for (auto& side : play->_player) units += side->_unitList.size();
    state.counters["triangles"] = double(engine::Renderer::trianglesLastFrame());
    state.counters["planets"] = double(user->GetPlanetDataDic(1).size());
    state.counters["units"] = double(units);
    engine::Renderer::SetDevice(nullptr);
    engine::Log::SetEnabled(true);
}

BENCHMARK(BM_RenderLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
