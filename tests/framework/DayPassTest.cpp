#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/DateTime.h"
#include "framework/DayPass.h"

namespace fwtest {

using engine::DateTime;
using QXPackage::DayPass;

// Days since 1899-12-30, with the time of day as the fraction.
double OleDate(const DateTime& d) {
    return double(d.ticks - DateTime::FromCivil(1899, 12, 30).ticks) / double(DateTime::TicksPerDay);
}

struct DayStore : QXPackage::IDayPass {
    QXPackage::ObservableDouble recent;
    QXPackage::ObservableDouble& RecentDate() override { return recent; }
};

class DayPassCheck : public ::testing::Test {
protected:
    void SetUp() override {
        DayPass::Init(store);
        DayPass::OnDayPass += {this, &DayPassCheck::OnDays};
        DayPass::OnNewWeek += {this, &DayPassCheck::OnWeek};
    }
    void TearDown() override {
        DayPass::OnDayPass -= {this, &DayPassCheck::OnDays};
        DayPass::OnNewWeek -= {this, &DayPassCheck::OnWeek};
        DayPass::Init(nullptr);
        engine::WallClock::SetProvider(nullptr);
    }
    void OnDays(int days) { events.push_back("days " + std::to_string(days)); }
    void OnWeek() { events.push_back("week"); }
    void At(const DateTime& now) {
        engine::WallClock::SetProvider([now] { return now; });
    }

    FrameworkWorld world;
    std::shared_ptr<DayStore> store = std::make_shared<DayStore>();
    std::vector<std::string> events;
};

TEST_F(DayPassCheck, CalendarDaysAndMondayWeeks) {
    struct Case {
        const char* what;
        DateTime stored, now;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a minute over midnight",
         DateTime::FromCivil(2021, 3, 10, 23, 59),
         DateTime::FromCivil(2021, 3, 11, 0, 1),
         {"days 1"}},
        {"Sunday to Monday",
         DateTime::FromCivil(2021, 3, 14, 12, 0),
         DateTime::FromCivil(2021, 3, 15, 9, 0),
         {"days 1", "week"}},
        {"Monday to the next Sunday",
         DateTime::FromCivil(2021, 3, 15, 0, 0),
         DateTime::FromCivil(2021, 3, 21, 23, 59),
         {"days 6"}},
        {"Wednesday 08:00 to the next Tuesday",
         DateTime::FromCivil(2021, 3, 10, 8, 0),
         DateTime::FromCivil(2021, 3, 16, 7, 0),
         {"days 6", "week"}},
        {"over a year end",
         DateTime::FromCivil(2021, 12, 31, 22, 0),
         DateTime::FromCivil(2022, 1, 1, 1, 0),
         {"days 1"}},
    };
    for (const auto& c : cases) {
        events.clear();
        store->recent.SetValue(OleDate(c.stored));
        At(c.now);
        EXPECT_TRUE(DayPass::CheckAndUpdateDayPass()) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_NEAR(store->recent.Value(), OleDate(c.now), 1e-8) << c.what;
    }
}

TEST_F(DayPassCheck, TheSameDayPassesNothingAndStoresNothing) {
    store->recent.SetValue(OleDate(DateTime::FromCivil(2021, 3, 10, 0, 0)));
    At(DateTime::FromCivil(2021, 3, 11, 8, 0));
    EXPECT_TRUE(DayPass::CheckAndUpdateDayPass());
    double stored = store->recent.Value();
    At(DateTime::FromCivil(2021, 3, 11, 23, 0));
    EXPECT_FALSE(DayPass::CheckAndUpdateDayPass());
    EXPECT_EQ(store->recent.Value(), stored);
    EXPECT_EQ(events, std::vector<std::string>{"days 1"});
}

TEST_F(DayPassCheck, AClockSetBackStoresThePresentWithoutEvents) {
    store->recent.SetValue(OleDate(DateTime::FromCivil(2021, 3, 10, 12, 0)));
    auto earlier = DateTime::FromCivil(2021, 3, 9, 18, 30);
    At(earlier);
    EXPECT_FALSE(DayPass::CheckAndUpdateDayPass());
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(store->recent.Value(), OleDate(earlier), 1e-8);
}

TEST_F(DayPassCheck, AnEmptyStoreCountsFromTheFirstOleDay) {
    store->recent.SetValue(0);
    At(DateTime::FromCivil(2021, 3, 10, 8, 0));
    EXPECT_TRUE(DayPass::CheckAndUpdateDayPass());
    EXPECT_EQ(events, (std::vector<std::string>{"days 44265", "week"}));
}

TEST_F(DayPassCheck, StoringTheDateNotifiesTheStoresListeners) {
    std::vector<double> heard;
    auto listener = [&heard](double v) { heard.push_back(v); };
    store->recent.SetValue(OleDate(DateTime::FromCivil(2021, 3, 10)));
    store->recent += {&heard, listener};
    heard.clear();
    At(DateTime::FromCivil(2021, 3, 12, 6, 0));
    DayPass::CheckAndUpdateDayPass();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 44267.25, 1e-8);
    store->recent -= {&heard, listener};
}

TEST_F(DayPassCheck, ADateThatIsNoDateIsReplacedByThePresent) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e9}) {
        events.clear();
        store->recent.SetValue(bad);
        At(DateTime::FromCivil(2021, 3, 10, 8, 0));
        EXPECT_FALSE(DayPass::CheckAndUpdateDayPass());
        EXPECT_TRUE(events.empty());
        EXPECT_NEAR(store->recent.Value(), 44265 + 8.0 / 24, 1e-8);
    }
    EXPECT_TRUE(world.h.log.Contains("no valid date"));
}

TEST_F(DayPassCheck, WithoutAStoreNothingHappens) {
    DayPass::Init(nullptr);
    EXPECT_FALSE(DayPass::CheckAndUpdateDayPass());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.h.log.Contains("day pass checked before"));
}

}  // namespace fwtest
