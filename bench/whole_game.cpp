// Whole seeded headless games on the shipped designer data, start to result
// (a stage and chapter 1 won, a defended stage to the turn limit):
// the start-up loads, the game scene and its phase graph, world building with
// its waits skipped, the scripted player of the whole-game tests against the
// opponents, every battle and the result phase. Reported as games per second
// and the turns one game took.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "BenchSandbox.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/services/Prefs.h"
#include "tests/game/WholeGameDriver.h"

namespace {

using wholegame::GameResult;
using wholegame::GameSetup;
using wholegame::WholeGame;

using benchsandbox::Sandbox;

GameResult OneGame(const GameSetup& setup, const std::filesystem::path& data) {
    // Every game starts from the built-in default progress, not the last game's save.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    std::filesystem::create_directories(data);
    engine::Runtime::Reset();
    engine::Prefs::Reload();
    engine::Random::SetShared(nullptr);
    WholeGame game;
    GameResult result;
    bool started = game.Start(setup);
    // The framework settings switch the log on while they load; the games run without it.
    engine::Log::SetEnabled(false);
    if (started) result = game.Play();
    wholegame::ClearProcessState();
    engine::Runtime::Reset();
    return result;
}

void Report(benchmark::State& state, const GameResult& last, int64_t turns) {
    state.counters["games_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns_per_game"] = double(turns) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["won"] = last.won ? 1 : 0;
}

void RunGames(benchmark::State& state, const GameSetup& setup) {
    Sandbox sandbox("whole", false);
    GameResult last;
    int64_t turns = 0;
    for (auto _ : state) {
        last = OneGame(setup, sandbox.dir / "data");
        turns += last.turn;
        benchmark::DoNotOptimize(last.turn);
    }
    if (!last.ended) state.SkipWithError(("the game did not end: " + last.finalState).c_str());
    Report(state, last, turns);
}

void BM_WholeStageGameWon(benchmark::State& state) {
    GameSetup setup;
    setup.mode = 1;
    setup.stageLevel = 3;
    setup.seed = 2;
    RunGames(state, setup);
}
BENCHMARK(BM_WholeStageGameWon)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeFirstChapterWon(benchmark::State& state) {
    GameSetup setup;
    setup.mode = 0;
    setup.chapterIndex = 0;
    setup.seed = 7;
    RunGames(state, setup);
}
BENCHMARK(BM_WholeFirstChapterWon)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeStageToTheTurnLimit(benchmark::State& state) {
    GameSetup setup;
    setup.mode = 1;
    setup.stageLevel = 3;
    setup.seed = 2;
    setup.pushToFlagship = false;
    RunGames(state, setup);
}
BENCHMARK(BM_WholeStageToTheTurnLimit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
