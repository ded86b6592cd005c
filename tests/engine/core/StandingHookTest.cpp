// Standing phase hooks: installed in every runtime, also the fresh one of a
// reset, before the runtime's own hooks and in their order within a phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"

namespace {

std::vector<std::string> g_order;
bool g_record = false;

[[maybe_unused]] const bool g_late = engine::Runtime::AddStandingHook(engine::FramePhase::Layout, 50, [] {
    if (g_record) g_order.push_back("late");
});
[[maybe_unused]] const bool g_early = engine::Runtime::AddStandingHook(engine::FramePhase::Layout, -50, [] {
    if (g_record) g_order.push_back("early");
});

TEST(StandingHookTest, EveryRuntimeRunsThemInOrderBeforeItsOwnHooks) {
    for (int round = 0; round < 2; ++round) {
        engine::testing::Harness h;  // a reset runtime each round
        engine::Runtime::Get().AddPhaseHook(engine::FramePhase::Layout, [] {
            if (g_record) g_order.push_back("own");
        });
        g_order.clear();
        g_record = true;
        h.Step();
        g_record = false;
        // The engine's own standing hooks (order 0) run between these two.
        EXPECT_EQ(g_order, (std::vector<std::string>{"early", "late", "own"})) << "round " << round;
    }
}

}  // namespace
