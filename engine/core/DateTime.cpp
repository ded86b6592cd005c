/*
 * Converts between tick counts and calendar fields, and reads the wall clock. FromCivil turns a
 * date into days since 0001-01-01 and adds the time of day; the getters go the other way from
 * `ticks`, working the field out afresh on each call. The arithmetic does not look at `kind`, so
 * no zone shift happens there. WallClock reads the system clock unless a provider is set, and Now
 * and UtcNow consult the same one.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

// Days from 0001-01-01 (proleptic Gregorian) to the given civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Howard Hinnant's algorithm relative to 1970-01-01, shifted to year 1.
    y -= m <= 2;
    // Years start in March here, so the leap day comes last. An era is 400 years, or 146097 days.
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so daysSince1970 is 0 and
    // the result is 719162.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t daysSince1970 = era * 146097 + int64_t(doe) - 719468;
    return daysSince1970 + DateTime::UnixEpochTicks / DateTime::TicksPerDay;
}

// The inverse of DaysFromCivil. mp counts months from March, so 10 and 11 are January and
// February, which belong to the next calendar year.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days - DateTime::UnixEpochTicks / DateTime::TicksPerDay + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(y + (month <= 2));
}

std::function<DateTime()>& Provider() {
    static std::function<DateTime()> provider;
    return provider;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    // Nothing is range checked: hour 24 simply lands on midnight of the next day.
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    return {days * TicksPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * TicksPerSecond, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return {UnixEpochTicks + int64_t(std::llround(seconds * TicksPerSecond)), kind};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const {
    return int((ticks % TicksPerDay) / (TicksPerSecond * 3600));
}
int DateTime::Minute() const {
    return int((ticks % (TicksPerSecond * 3600)) / (TicksPerSecond * 60));
}
int DateTime::Second() const {
    return int((ticks % (TicksPerSecond * 60)) / TicksPerSecond);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 719162 (1970-01-01) gives 719163 % 7 = 4, a Thursday.
    return int((ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddDays(double days) const {
    // Rounded to the nearest tick; half a day is 432,000,000,000 ticks.
    return {ticks + int64_t(std::llround(days * double(TicksPerDay))), kind};
}
DateTime DateTime::AddSeconds(double seconds) const {
    return {ticks + int64_t(std::llround(seconds * double(TicksPerSecond))), kind};
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

DateTime WallClock::Now() {
    if (Provider()) return Provider()();
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // FromCivil takes whole seconds only, so the fraction comes from the same clock reading and is
    // added below at ten ticks per microsecond.
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime d = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec, DateTimeKind::Local);
    d.ticks += sub * 10;
    return d;
}

DateTime WallClock::UtcNow() {
    using namespace std::chrono;
    double s = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
    if (Provider()) {
        // An injected clock has no zone: treat its local time as UTC.
        DateTime d = Provider()();
        d.kind = DateTimeKind::Utc;
        return d;
    }
    return DateTime::FromUnixSeconds(s, DateTimeKind::Utc);
}

void WallClock::SetProvider(std::function<DateTime()> localNow) {
    Provider() = std::move(localNow);
}

}  // namespace engine
