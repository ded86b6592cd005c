// The front end's start-up on the shipped data, each run a fresh runtime with
// an empty asset cache (a cold start in one process): from the boot to the
// title page's first drawn frame, and from the boot through the title and the
// main menu to the first drawn frame of a continued late stage game (kept at
// turn 21 by a stage played once before the runs). Frames are stepped back to
// back at 1/60 s of game time, so the figures are the work the program does;
// "game_seconds" is the game time the waits of the screens' graphs took on top.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/resources/Resources.h"
#include "engine/services/Prefs.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuStartPage.h"
#include "game/data/GameCoreState.h"
#include "game/screens/frontend/MenuStageSelect.h"
#include "tools/StageShotScript.h"

namespace {

using QXPackage::FsmEntity;
using stageshot::ActiveState;
using stageshot::kDelta;

struct Sandbox {
    std::filesystem::path dir;
    Sandbox() {
        dir = std::filesystem::temp_directory_path() / ("vorlane-bench-front-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "config");
        engine::Paths::SetDataDir(dir / "data");
        engine::Paths::SetConfigDir(dir / "config");
        engine::Application::setHeadless(true);
        engine::Application::setUrlOpenerEnabled(false);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }
    ~Sandbox() {
        engine::Renderer::SetDevice(nullptr);
        engine::Runtime::Reset();
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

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

void BM_ColdStartToTitleFrame(benchmark::State& state) {
    Sandbox sandbox;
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
    Sandbox sandbox;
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
        engine::StartupHooks::Boot("Boot");
        int f = FramesUntil(TitleLive);
        QXPackage::MenuStartPage::Instance()->OnButtonStart();
        int g = FramesUntil([] { return ActiveState() == "MainMenu"; });
        FsmEntity::SendEvent("STAGE");
        int s = FramesUntil([] {
            auto* menu = QXPackage::Vorlane::MenuStageSelect::Instance();
            return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
        });
        if (f < 0 || g < 0 || s < 0) {
            state.SkipWithError("the stage selection never showed");
            break;
        }
        QXPackage::Vorlane::MenuStageSelect::Instance()->OnButtonContinue();
        int t = FramesUntil([] { return ActiveState() == "PlayerTurn"; });
        if (t < 0) {
            state.SkipWithError("the kept game never came to the player's turn");
            break;
        }
        frames = f + g + s + t;
    }
    state.counters["game_seconds"] = frames * kDelta;
}
BENCHMARK(BM_ColdStartToContinuedLateGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
