// The front end's start-up on the shipped data, each run a fresh runtime with
// an empty asset cache (a cold start in one process): from the boot to the
// title page's first drawn frame; from the boot through the title and the
// main menu to the first drawn frame of a continued late stage game (kept at
// turn 21 by a stage played once before the runs), and of a new player's
// first stage game; and a cloud save then load of a late-game progress. Frames are stepped back to
// back at 1/60 s of game time, so the figures are the work the program does;
// "game_seconds" is the game time the waits of the screens' graphs took on top.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "BenchSandbox.h"
#include "LateGameProgress.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/resources/Resources.h"
#include "engine/services/GameServices.h"
#include "engine/services/Prefs.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuStartPage.h"
#include "game/data/GameCoreState.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/MenuStageSelect.h"
#include "tools/StageShotScript.h"

namespace {

using QXPackage::FsmEntity;
using stageshot::ActiveState;
using stageshot::kDelta;

using benchsandbox::Sandbox;

// A fresh runtime and asset cache, as a new start of the program finds them.
void ColdRuntime(engine::SoftwareDevice& device) {
    if (auto core = QXPackage::Vorlane::GameCoreState::Instance()) core->WaitForSaveWorker();
    engine::Renderer::SetDevice(nullptr);
    engine::Runtime::Reset();
    engine::Resources::ClearCache();
    engine::Prefs::Reload();
    engine::Random::SetShared(nullptr);
    engine::Application::SetScreen(device.width(), device.height(), engine::Application::dpi());
    engine::Renderer::SetDevice(&device);
}

// Frames until the test holds (then one more, which draws it); the frames taken, or -1.
template <class Test>
int FramesUntil(Test test) {
    for (int i = 0; i < stageshot::kMaxFramesPerWait; ++i) {
        engine::Runtime::Get().Frame(kDelta);
        if (test()) {
            engine::Runtime::Get().Frame(kDelta);
            return i + 2;
        }
    }
    return -1;
}

bool TitleLive() {
    auto* page = QXPackage::MenuStartPage::Instance();
    return page && page->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
}

// From the boot through the title and the main menu to the live stage
// selection: the frames taken, or -1.
int ToStageSelection() {
    engine::StartupHooks::Boot("Boot");
    int f = FramesUntil(TitleLive);
    if (f < 0) return -1;
    QXPackage::MenuStartPage::Instance()->OnButtonStart();
    int g = FramesUntil([] { return ActiveState() == "MainMenu"; });
    if (g < 0) return -1;
    FsmEntity::SendEvent("STAGE");
    int s = FramesUntil([] {
        auto* menu = QXPackage::Vorlane::MenuStageSelect::Instance();
        return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
    });
    return s < 0 ? -1 : f + g + s;
}

void BM_ColdStartToTitleFrame(benchmark::State& state) {
    Sandbox sandbox("front");
    engine::SoftwareDevice device(1280, 720);
    int frames = 0;
    for (auto _ : state) {
        ColdRuntime(device);
        engine::StartupHooks::Boot("Boot");
        frames = FramesUntil(TitleLive);
        if (frames < 0) state.SkipWithError("the title page never showed");
    }
    state.counters["game_seconds"] = frames * kDelta;
}
BENCHMARK(BM_ColdStartToTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColdStartToContinuedLateGameFrame(benchmark::State& state) {
    Sandbox sandbox("front");
    engine::SoftwareDevice device(1280, 720);
    {
        // The kept game: a stage played to turn 21.
        ColdRuntime(device);
        stageshot::Options o;
        o.endTurns = 20;
        o.settle = 1;
        o.drawEveryFrame = false;
        if (!stageshot::Run(o, device)) {
            state.SkipWithError("the late game could not be played");
            return;
        }
    }
    int frames = 0;
    for (auto _ : state) {
        ColdRuntime(device);
        int s = ToStageSelection();
        if (s < 0) {
            state.SkipWithError("the stage selection never showed");
            break;
        }
        QXPackage::Vorlane::MenuStageSelect::Instance()->OnButtonContinue();
        int t = FramesUntil([] { return ActiveState() == "PlayerTurn"; });
        if (t < 0) {
            state.SkipWithError(("the kept game never came to the player's turn: " + ActiveState()).c_str());
            break;
        }
        frames = s + t;
    }
    state.counters["game_seconds"] = frames * kDelta;
}
BENCHMARK(BM_ColdStartToContinuedLateGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new player's first stage game: from the boot through the title, the main
// menu and the stage selection to the first drawn frame of the player's first
// turn. Each run starts without saved progress.
void BM_ColdStartToNewStageGameFrame(benchmark::State& state) {
    Sandbox sandbox("front");
    engine::SoftwareDevice device(1280, 720);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (auto core = QXPackage::Vorlane::GameCoreState::Instance()) core->WaitForSaveWorker();
        engine::Runtime::Reset();
        std::filesystem::remove_all(sandbox.dir / "data");
        std::filesystem::create_directories(sandbox.dir / "data");
        state.ResumeTiming();
        ColdRuntime(device);
        int s = ToStageSelection();
        if (s < 0) {
            state.SkipWithError("the stage selection never showed");
            break;
        }
        // The player answers yes to the new-start question.
        QXPackage::Vorlane::MenuStageSelect::Instance()->CallbackNewStart();
        int t = FramesUntil([] { return ActiveState() == "PlayerTurn"; });
        if (t < 0) {
            state.SkipWithError(("the new game never came to the player's turn: " + ActiveState()).c_str());
            break;
        }
        frames = s + t;
    }
    state.counters["game_seconds"] = frames * kDelta;
}
BENCHMARK(BM_ColdStartToNewStageGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cloud save of a late-game progress (about 1,000 cells, 300 units and 50
// planets in each game) through the game-services wrapper, then the load of
// that copy through the picker: serialise, write the slot, read it back, check
// the values and replace the progress. Frames are stepped without drawing
// until the load has replaced the progress; the background save of the
// replaced progress that follows is left out.
void BM_CloudSaveThenLoadLateGame(benchmark::State& state) {
    Sandbox sandbox("front");
    engine::SoftwareDevice device(1280, 720);
    ColdRuntime(device);
    engine::StartupHooks::Boot("Boot");
    if (FramesUntil(TitleLive) < 0) {
        state.SkipWithError("the title page never showed");
        return;
    }
    engine::Renderer::SetDevice(nullptr);
    auto core = QXPackage::Vorlane::GameCoreState::Instance();
    auto* manager = QXPackage::Vorlane::GameServiceManager::Instance();
    if (!core || !manager || !core->ReplaceUserData(benchprogress::LateGame())) {
        state.SkipWithError("no progress or game services");
        return;
    }
    std::optional<bool> signedIn;
    engine::GameServices::Authenticate([&](bool ok) { signedIn = ok; });
    FramesUntil([&] { return signedIn.has_value(); });
    if (!engine::GameServices::IsAuthenticated()) {
        state.SkipWithError("no sign-in");
        return;
    }
    engine::GameServices::SetPickerPresenter(
        [](const engine::SavedGamePickerRequest& r, engine::SavedGamePickerAnswer answer) {
            if (r.games.empty())
                answer(engine::SelectUIStatus::UserClosedUI, {});
            else
                answer(engine::SelectUIStatus::SavedGameSelected, r.games[0]);
        });
    int loads = 0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& line) {
        if (line.rfind("gem ", 0) == 0) ++loads;
    });
    for (auto _ : state) {
        const int before = loads;
        manager->ForceCloudSave(false);
        for (int i = 0; i < 3; ++i) engine::Runtime::Get().Frame(kDelta);
        manager->CloudLoad();
        if (FramesUntil([&] { return loads > before; }) < 0) {
            state.SkipWithError("the cloud copy never loaded");
            break;
        }
        // The device copy of the loaded progress is written by the background
        // saver (measured by bench/save_progress); the player does not wait for it.
        state.PauseTiming();
        core->WaitForSaveWorker();
        state.ResumeTiming();
    }
    engine::Log::RemoveSink(sink);
    engine::GameServices::SetPickerPresenter(nullptr);
}
BENCHMARK(BM_CloudSaveThenLoadLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
