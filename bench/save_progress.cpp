// A full save of a late-game progress, as the background saver makes it: about
// 1,000 cells, 300 units and 50 planets in each of the two games and a hangar of
// 27 designs with modules (LateGameProgress.h). MainThreadShare is what the main thread does before
// the worker starts (stamp and serialise the envelope); FullSave adds the
// worker's part (encipher, write the copy, read it back, replace the main file).
// Targets: FullSave under 5 ms, MainThreadShare under 1 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "LateGameProgress.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/FileManager.h"
#include "game/data/UserData.h"

namespace {

namespace fs = std::filesystem;
using namespace QXPackage::Vorlane;
using benchprogress::LateGame;
using QXPackage::FileData;
using QXPackage::FileManager;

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
