// Frame cost with many live behaviours, and the cost of copying a template.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// Measures a frame over many behaviours and the copying of an object tree, with Spinner as the
// load for both. Its Update does a single addition, so the frame time is mostly the engine's own
// cost, and its link gives the copies an object reference to deal with. Each benchmark resets the
// runtime before and after itself.
class Spinner : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "bench.Spinner";
    float angle = 0;
    engine::Ref<engine::SceneObject> link;
    void Update() override { angle += 1.0f; }
    template <class V>
    void Fields(V& v) {
        v("angle", angle);
        v("link", link);
    }
};

void BM_FrameWith10kBehaviours(benchmark::State& state) {
    engine::Runtime::Reset();
    for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("s")->AddComponent<Spinner>();
    // Runs the first frame untimed, so that one-off work on the new behaviours stays out of the
    // result.
    engine::Runtime::Get().Frame(1.0f / 60);
    for (auto _ : state) engine::Runtime::Get().Frame(1.0f / 60);
    engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWith10kBehaviours)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplate1000Times(benchmark::State& state) {
    engine::Runtime::Reset();
    auto* root = engine::SceneObject::Create("root");
    engine::Transform* parent = root->transform();
    for (int i = 0; i < 19; ++i) {
        auto* o = engine::SceneObject::Create("child" + std::to_string(i), parent);
        o->AddComponent<Spinner>()->link = root;
        // Every fourth child becomes the parent of the next ones: children 0 to 3 hang on the
        // root, 4 to 7 on child 3, and so on down to 16 to 18 on child 15.
        if (i % 4 == 3) parent = o->transform();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the previous pass's thousand copies together with the template, so root and parent
        // must be set again before use.
        engine::Runtime::Reset();
        root = engine::SceneObject::Create("root");
        parent = root->transform();
        for (int i = 0; i < 19; ++i) {
            auto* o = engine::SceneObject::Create("child" + std::to_string(i), parent);
            o->AddComponent<Spinner>()->link = root;
            if (i % 4 == 3) parent = o->transform();
        }
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(engine::Instantiate(root));
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_Instantiate20ObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

}  // namespace

ENGINE_REFLECT(Spinner) {}

BENCHMARK_MAIN();
