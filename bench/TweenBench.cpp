// 10,000 running tweens stepped for one frame (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

// Creates the tweens once and then times only TweenManager::Update, each pass being one step of a
// sixtieth of a second.
static void BM_StepTenThousandTweens(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < 100; ++i) movers.push_back(engine::SceneObject::Create("Mover")->transform());
    // A hundred tweens share each mover. The huge duration keeps them from finishing while the
    // timing runs, so every pass steps the full set.
    for (int i = 0; i < 10000; ++i)
        engine::Tweens::LocalMove(movers[size_t(i % 100)], {float(i), 1, 2}, 1e9f)
            ->SetEase(engine::Ease::OutQuad);
    auto& manager = engine::TweenManager::Get();
    for (auto _ : state) manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["tweens"] = double(manager.activeCount());
}
BENCHMARK(BM_StepTenThousandTweens)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
