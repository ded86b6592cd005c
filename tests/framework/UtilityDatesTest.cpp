// Dates of Utility: OLE Automation dates, calendar-day differences, Monday weeks,
// months and the next Monday or month end.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/DateTime.h"
#include "framework/Utility.h"

namespace {

using engine::DateTime;
using QXPackage::Utility;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromCivil(y, mo, d, h, mi, s);
}

// The whole part of an OLE date counts days from 1899-12-30 and the fraction is the time of day,
// so noon adds 0.5 and six o'clock adds 0.25.
TEST(UtilityDates, OleAutomationDatesBothWays) {
    struct Case {
        DateTime date;
        double oa;
    } cases[] = {
        {At(1899, 12, 30), 0.0},
        {At(1900, 1, 1), 2.0},
        {At(2000, 1, 1), 36526.0},
        {At(2024, 3, 15, 12), 45366.5},
        {At(2024, 3, 15, 6), 45366.25},
        // Before 1899-12-30 the fraction still counts forward from midnight.
        {At(1899, 12, 29, 6), -1.25},
    };
    // Each pair is checked in both directions, so a case fails if either conversion drifts. The
    // streamed value names the failing case.
    for (auto& c : cases) {
        EXPECT_DOUBLE_EQ(Utility::ToDouble(c.date.ticks), c.oa) << c.date.ToString();
        EXPECT_EQ(Utility::GetDateTimeAt(c.oa).ticks, c.date.ticks) << c.oa;
        EXPECT_EQ(Utility::ToLong(c.oa), c.date.ticks) << c.oa;
    }
}

TEST(UtilityDates, OleAutomationDatesOutsideTheRangeFail) {
    // The first two values sit just outside the two ends of the range. NaN needs its own case
    // because it compares false with every bound, so a test for "too small or too large" alone
    // would let it through.
    for (double bad : {2958466.0, -657435.0, std::nan(""), 1e300})
        EXPECT_THROW(Utility::GetDateTimeAt(bad), std::invalid_argument) << bad;
    // The range also holds in the other direction: OLE dates begin with the year 100, so a date in
    // the year 50 cannot be converted.
    EXPECT_THROW(Utility::ToDouble(At(50, 1, 1).ticks), std::invalid_argument);
    // The last valid day is 2958465, and its time of day is still allowed although the value is
    // above that whole number.
    EXPECT_NO_THROW(Utility::GetDateTimeAt(2958465.99));
}

TEST(UtilityDates, TickCountsOutsideTheRangeGiveTheEarliestDate) {
    // The cast selects the overload that takes ticks. A plain -1 is an int, which converts equally
    // well to a double, the type of an OLE date. Unlike the double overload, this one does not
    // throw on bad input.
    EXPECT_EQ(Utility::GetDateTimeAt(int64_t(-1)).ticks, 0);
    EXPECT_EQ(Utility::GetDateTimeAt(int64_t(3155378976000000000)).ticks, 0);
    EXPECT_EQ(Utility::GetDateTimeAt(At(2020, 5, 1).ticks).ticks, At(2020, 5, 1).ticks);
}

TEST(UtilityDates, DayDifferenceCountsCalendarDays) {
    // Only two minutes pass, but midnight lies between them, so the difference is 1. The next case
    // spans almost a whole day without crossing midnight and gives 0.
    EXPECT_EQ(Utility::GetDayDifferent(At(2023, 12, 31, 23, 59), At(2024, 1, 1, 0, 1)), 1);
    EXPECT_EQ(Utility::GetDayDifferent(At(2024, 1, 1, 0, 1), At(2024, 1, 1, 23, 59)), 0);
    // The elapsed time is two and a half days backwards. Cutting that to whole days would give -2,
    // while the calendar dates 4 and 1 give -3.
    EXPECT_EQ(Utility::GetDayDifferent(At(2024, 3, 4, 8), At(2024, 3, 1, 20)), -3);
    double late = Utility::ToDouble(At(2023, 12, 31, 23, 59).ticks);
    double early = Utility::ToDouble(At(2024, 1, 1, 0, 1).ticks);
    EXPECT_EQ(Utility::GetDayDifferent(late, early), 1);
}

TEST(UtilityDates, MondayToSundayWeeks) {
    // DayOfWeek gives 0 for Sunday, which would put this day at the start of a week. Here it must
    // close the week that began on Monday the 11th, not open the one holding Monday the 18th.
    DateTime sunday = At(2024, 3, 17, 22);
    EXPECT_EQ(sunday.DayOfWeek(), 0);
    EXPECT_TRUE(Utility::DatesAreInTheSameWeek(sunday, At(2024, 3, 11, 1)));
    EXPECT_FALSE(Utility::DatesAreInTheSameWeek(sunday, At(2024, 3, 18)));
    EXPECT_TRUE(Utility::DatesAreInTheSameWeek(At(2024, 3, 13), At(2024, 3, 16, 23, 59)));
}

TEST(UtilityDates, NextWeekIsTheNextMonday) {
    // A Monday moves on to the following Monday, not to itself, and the time of day is dropped.
    EXPECT_EQ(Utility::NextWeek(At(2024, 3, 11, 10)), At(2024, 3, 18));
    EXPECT_EQ(Utility::NextWeek(At(2024, 3, 17, 10)), At(2024, 3, 18));
    EXPECT_EQ(Utility::NextWeek(At(2024, 3, 16, 23)), At(2024, 3, 18));
}

TEST(UtilityDates, MonthsAndTheMonthEnd) {
    EXPECT_EQ(Utility::NextMonth(At(2024, 1, 15, 9)), At(2024, 1, 31));
    // The result is midnight at the start of the month's last day, so on that day it can lie
    // before the time passed in.
    EXPECT_EQ(Utility::NextMonth(At(2024, 3, 31, 9)), At(2024, 3, 31));
    EXPECT_EQ(Utility::NextMonth(At(2024, 1, 31)), At(2024, 1, 31));
    // February 2024 has no 31st, so the day is cut back to the 29th, while the time of day is
    // kept.
    EXPECT_EQ(Utility::AddMonths(At(2024, 1, 31, 7), 1), At(2024, 2, 29, 7));
    EXPECT_EQ(Utility::AddMonths(At(2023, 12, 5), 1), At(2024, 1, 5));
    EXPECT_TRUE(Utility::DatesAreInTheSameMonth(At(2024, 3, 1), At(2024, 3, 31, 23)));
    EXPECT_FALSE(Utility::DatesAreInTheSameMonth(At(2024, 3, 31), At(2024, 4, 1)));
    // The month numbers match but the years differ, so comparing the month alone would be wrong.
    EXPECT_FALSE(Utility::DatesAreInTheSameMonth(At(2023, 3, 10), At(2024, 3, 10)));
}

TEST(UtilityDates, SaveTimeAndDayStartAgainstTheClock) {
    // The clock is fixed for the whole process, so the calls that read the current time give exact
    // results until the provider is removed below.
    engine::WallClock::SetProvider([] { return At(2024, 6, 1, 12); });
    EXPECT_EQ(Utility::Now(), At(2024, 6, 1, 12));
    auto span = Utility::GetSaveTime(At(2024, 6, 1, 11).ticks);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(span).count(), 3600);
    // A saved time in the future gives a negative span: from noon on 2 June back to noon on 1 June
    // is -24 hours.
    auto oaSpan = Utility::GetSaveTime(Utility::ToDouble(At(2024, 6, 2, 12).ticks));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(oaSpan).count(), -24);
    // The form without an argument starts from the fixed clock. 1 June 2024 is a Saturday, so the
    // next Monday is the 3rd.
    EXPECT_EQ(Utility::NextWeek(), At(2024, 6, 3));
    // Without this, later tests in the same process would still see the fixed time.
    engine::WallClock::SetProvider(nullptr);
    EXPECT_EQ(Utility::GetOnlyDateAt(At(2024, 6, 1, 12, 30)), At(2024, 6, 1));
    EXPECT_EQ(Utility::GetOnlyDateAt(45366.75), At(2024, 3, 15));
}

}  // namespace
