// The battle map's screens on the shipped data in a seeded stage game: the
// unit and planet markers placed over their objects for one frame (300 unit
// markers and 50 planet markers; target: under 0.3 ms), and the build menu
// opened on a cell of the player's territory, from the tap to a filled row of
// slots (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/battle/MenuInGameMakeList.h"
#include "game/screens/battle/UITrailToObject.h"
#include "tests/game/WholeGameDriver.h"

namespace {

using namespace QXPackage::Vorlane;

// Private save and preference folders and a game at the player's first turn.
struct StageAtFirstTurn {
    std::filesystem::path dir;
    wholegame::WholeGame game;
    bool ready = false;
    StageAtFirstTurn() {
        // The process id keeps two runs at the same time out of each other's folders; a leftover
        // folder with the same name is removed first.
        dir = std::filesystem::temp_directory_path() / ("vorlane-bench-screens-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "config");
        engine::Paths::SetDataDir(dir / "data");
        engine::Paths::SetConfigDir(dir / "config");
        engine::Application::setHeadless(true);
        engine::Runtime::Reset();
        // Comes after SetConfigDir, so that the reload works with the private config folder.
        engine::Prefs::Reload();
        engine::Random::SetShared(nullptr);
        wholegame::GameSetup setup;
        setup.mode = 1;
        setup.seed = 5;
        // An early return leaves ready false, which the benchmarks test before they use the stage.
        // The object still counts as constructed, so the destructor cleans up after a failed start
        // too.
        if (!game.Start(setup)) return;
        engine::Log::SetEnabled(false);
        // Bounds the wait at 1,800 frames, so a game that never reaches the player's turn ends the
        // setup instead of hanging it.
        for (int i = 0; i < 60 * 30 && wholegame::WholeGame::Active() != "PlayerTurn"; ++i)
            engine::Runtime::Get().Frame(wholegame::WholeGame::kFrame);
        // The loop above ends on either condition, so the state is asked again to tell success
        // from running out of frames.
        ready = wholegame::WholeGame::Active() == "PlayerTurn";
    }
    ~StageAtFirstTurn() {
        wholegame::ClearProcessState();
        engine::Runtime::Reset();
        engine::Log::SetEnabled(true);
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_MarkersPlacedForOneFrame(benchmark::State& state) {
    StageAtFirstTurn stage;
    if (!stage.ready) {
        state.SkipWithError("the stage did not reach the player's turn");
        return;
    }
    auto* cam = engine::Camera::main();
    auto* canvas = engine::SceneObject::Create("MarkerCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    // 300 unit markers and 50 planet markers over objects spread on the map.
    std::vector<UITrailToObject*> markers;
    // Targets stand in 14 rows of 25, every other column step being 1.732 and row step 1.5: the
    // last, i = 349, is at column 24, row 13, so x = 21.568 and z = 9.5.
    for (int i = 0; i < 350; ++i) {
        auto* target = engine::SceneObject::Create(i < 300 ? "Unit" : "Planet");
        target->transform()->setPosition({float(i % 25) * 1.732f - 20.0f, 0, float(i / 25) * 1.5f - 10.0f});
        auto* o = engine::SceneObject::Create(i < 300 ? "UnitMarker" : "PlanetMarker", canvas->transform());
        o->AddComponent<engine::RectTransform>()->sizeDelta = {80, 40};
        engine::SceneObject::Create("Info", o->transform());
        auto* marker = o->AddComponent<UITrailToObject>();
        // Info was created just above as the marker's first child, so GetChild(0) finds it. It is
        // assigned before Init is called.
        marker->_oInfo = o->transform()->GetChild(0)->sceneObject();
        marker->Init(target->transform(), cam, nullptr);
        markers.push_back(marker);
    }
    float t = 0;
    for (auto _ : state) {
        t += wholegame::WholeGame::kFrame;
        // Calls each marker directly rather than running a whole frame, so the time holds the
        // placing alone. The clock t moves on by one frame per pass.
        for (auto* m : markers) m->OnUpdate(wholegame::WholeGame::kFrame, wholegame::WholeGame::kFrame, t, t);
        benchmark::DoNotOptimize(markers.back()->_tr->anchoredPosition);
    }
    state.counters["markers"] = double(markers.size());
}
BENCHMARK(BM_MarkersPlacedForOneFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenTheBuildMenuOnAPlanetsCell(benchmark::State& state) {
    StageAtFirstTurn stage;
    if (!stage.ready) {
        state.SkipWithError("the stage did not reach the player's turn");
        return;
    }
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    auto* controller = GameController::Instance();
    auto* menus = QXPackage::MenuManager::Instance();
    Point cell;
    bool found = false;
    // Takes the first cell of team 0 with no building, no planet and no unit on it. GetBuildList
    // is asked last, so the list is worked out only for cells that pass the cheaper tests, and an
    // empty one rules the cell out.
    for (auto& [p, d] : user->GetGridDataDic())
        if (d && d->_teamID == 0 && d->_buildingType == BuildingType::None && !d->CheckInPlanet() &&
            !d->_unitInfo && !world->GetBuildList(p).empty()) {
            cell = p;
            found = true;
            break;
        }
    if (!found || !menus) {
        state.SkipWithError("no cell to build on");
        return;
    }
    size_t slots = 0;
    for (auto _ : state) {
        // The tap's work: the offer, then the menu filled from it.
        controller->_currentBuildings = world->GetBuildList(cell);
        controller->_currentGird = cell;
        auto* menu = menus->OpenMenu<MenuInGameMakeList>("MenuInGameMakeList");
        // A menu that did not open counts as zero slots, which then shows in the reported counter.
        slots = menu ? menu->_buildableList.size() : 0;
        // Closing is kept out of the measured time, yet it must happen so that the next pass opens
        // the menu afresh.
        state.PauseTiming();
        if (menu) {
            menus->CloseMenu<MenuInGameMakeList>(menu->sceneObject());
            menu->Disable();
        }
        state.ResumeTiming();
    }
    state.counters["slots"] = double(slots);
}
BENCHMARK(BM_OpenTheBuildMenuOnAPlanetsCell)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
