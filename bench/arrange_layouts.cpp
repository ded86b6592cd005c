// The arranging library's layouts on a large selection: Grid, HexaGrid and
// ArrayRotate of 10,000 objects without renderers (target: under 10 ms each).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "samples/layvex/MultipleSelectionUtility.h"
#include "samples/layvex/PrefLayvex.h"

namespace {

using Quenby::Layvex::GridProp;
using Quenby::Layvex::MultipleSelectionUtility;
using Quenby::Layvex::SpaceType;

// Times three layout calls of MultipleSelectionUtility on the same starting selection. Each
// benchmark builds its own Selection, which resets the shared preferences and places the objects,
// and then repeats one layout in world space. From the second pass on, a layout works on the
// positions the previous pass left.
constexpr int Count = 10000;

struct Selection {
    Selection() {
        Quenby::Layvex::PrefLayvex::_Instance = std::make_shared<Quenby::Layvex::PrefLayvex>();
        Quenby::Layvex::PrefLayvex::_Instance->ResetPref();
        for (int i = 0; i < Count; ++i) {
            auto* o = engine::SceneObject::Create("o" + std::to_string(i));
            // Starts the objects on a flat grid 97 wide: object 100 stands at x = 3, z = 1.
            o->transform()->setPosition({float(i % 97), 0, float(i / 97)});
            objs.push_back(o);
        }
    }
    // As a member it is constructed before the constructor's body runs, so the harness is already
    // there when the objects are created.
    engine::testing::Harness h;
    std::vector<engine::SceneObject*> objs;
};

void BM_Grid(benchmark::State& state) {
    Selection s;
    std::vector<GridProp> axes = {GridProp("x"), GridProp("y"), GridProp("z")};
    axes[0]._fixedCount = 100;
    // Leaves the y axis out, so the grid is laid along x and z with 100 set as the fixed count on
    // x.
    axes[1]._useAxis = false;
    for (auto _ : state) MultipleSelectionUtility::Grid(s.objs, axes, SpaceType::World, false);
}
BENCHMARK(BM_Grid)->Unit(benchmark::kMillisecond);

void BM_HexaGrid(benchmark::State& state) {
    Selection s;
    std::vector<GridProp> axes = {GridProp("x"), GridProp("z")};
    axes[0]._fixedCount = 100;
    for (auto _ : state) MultipleSelectionUtility::HexaGrid(s.objs, axes, 1, true, 0, SpaceType::World);
}
BENCHMARK(BM_HexaGrid)->Unit(benchmark::kMillisecond);

void BM_ArrayRotate(benchmark::State& state) {
    Selection s;
    for (auto _ : state)
        MultipleSelectionUtility::ArrayRotate(s.objs, 1, 50, 3600, true, false, true, {0, 0.01f, 0},
                                              SpaceType::World);
}
BENCHMARK(BM_ArrayRotate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
