// The local analytics service: the dependency check answers on a worker thread,
// events reach the log only while collection is on, one whole line each, also
// when many threads log at once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "engine/services/Analytics.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Analytics;
using engine::DependencyStatus;

// Reads the log afresh on each call. If the file can't be opened, the first getline fails and the
// result is empty.
std::vector<std::string> Lines() {
    std::vector<std::string> out;
    std::ifstream in(Analytics::LogPath());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(AnalyticsTest, TheCheckAnswersOnAWorkerThreadWithItsSetting) {
    engine::testing::Harness h;
    for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(engine::ToString(status));
        Analytics::SetDependencyStatus(status);
        std::thread::id answeredOn;
        // Starts at a status that neither pass sets, so a callback that never ran fails the
        // comparison below.
        DependencyStatus heard = DependencyStatus::UnavailableOther;
        Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            answeredOn = std::this_thread::get_id();
            heard = s;
        });
        // The callback writes to this pass's locals from another thread. Waiting here keeps them
        // alive until it has finished and lets them be read without a race.
        Analytics::WaitForChecks();
        EXPECT_EQ(heard, status);
        EXPECT_NE(answeredOn, std::this_thread::get_id());
    }
    EXPECT_EQ(Analytics::DefaultInstance(), Analytics::DefaultInstance()) << "one default app";
}

TEST(AnalyticsTest, EventsAreLoggedOnlyWhileCollectingOneLineEach) {
    engine::testing::Harness h;
    Analytics::LogEvent("product_early");
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::LogEvent("product_ship_Fighter_2");
    // The line break in the value comes out as a space, so one event can't take up two lines.
    Analytics::LogEvent("product_coin", "amount", "1000\nforged_event");
    // "product_early" is missing: an event logged while collection is off is dropped, not held
    // back for later.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"product_ship_Fighter_2", "product_coin amount=1000 forged_event"}));
}

TEST(AnalyticsTest, ManyThreadsLogWholeLines) {
    engine::testing::Harness h;
    Analytics::SetAnalyticsCollectionEnabled(true);
    constexpr int kThreads = 8, kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                Analytics::LogEvent("event_" + std::to_string(t) + "_" + std::to_string(i));
        });
    // Reading before all the threads have joined could miss some of the 8 * 50 = 400 lines.
    for (auto& t : threads) t.join();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), size_t(kThreads * kEach));
    // The names event_0_0 to event_7_49 are all different, so a smaller set would mean that a line
    // appears twice.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size())
        << "no line torn or merged";
}

}  // namespace
