/*
 * Reads the stored OLE Automation date, compares its calendar day with the wall clock's and writes
 * the present moment back through the store, which Init must have handed over first. The helpers
 * convert between that number and DateTime at millisecond precision and find the Monday that a
 * date's week starts on.
 */
#include "framework/DayPass.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace QXPackage {
namespace {

// OLE Automation dates: days since 1899-12-30 with the time of day as the
// fraction; before that day the fraction still counts forwards.
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kMillisPerDay = 86'400'000;
constexpr int64_t kOleEpochTicks = 693'593LL * engine::DateTime::TicksPerDay;  // 1899-12-30
constexpr int64_t kMaxMillis = 3'652'059LL * kMillisPerDay;                    // 10000-01-01

std::optional<engine::DateTime> FromOADate(double days) {
    if (!std::isfinite(days) || days >= 2958466.0 || days <= -657435.0) return std::nullopt;
    int64_t millis = int64_t(days * double(kMillisPerDay) + (days >= 0 ? 0.5 : -0.5));
    // -1.25 means a quarter of the way into the day before the epoch: -108,000,000 ms leaves the
    // remainder -21,600,000, and taking away twice that gives -64,800,000, which is -0.75 day on a
    // straight time line.
    if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
    millis += kOleEpochTicks / kTicksPerMillisecond;
    if (millis < 0 || millis >= kMaxMillis) return std::nullopt;
    return engine::DateTime{millis * kTicksPerMillisecond, engine::DateTimeKind::Local};
}

double ToOADate(const engine::DateTime& date) {
    int64_t ticks = date.ticks;
    if (ticks == 0) return 0.0;
    // Less than one day of ticks is a bare time of day and is placed on the epoch day.
    if (ticks < engine::DateTime::TicksPerDay) ticks += kOleEpochTicks;
    int64_t millis = (ticks - kOleEpochTicks) / kTicksPerMillisecond;
    if (millis < 0) {
        int64_t frac = millis % kMillisPerDay;
        // Undoes the step in FromOADate: -64,800,000 becomes -108,000,000, which reads -1.25.
        if (frac != 0) millis -= (kMillisPerDay + frac) * 2;
    }
    return double(millis) / double(kMillisPerDay);
}

// Whole days from the calendar day of `from` to the calendar day of `to`.
int64_t CalendarDayDifference(const engine::DateTime& from, const engine::DateTime& to) {
    return (to.Date().ticks - from.Date().ticks) / engine::DateTime::TicksPerDay;
}

// The Monday on or before the date.
engine::DateTime WeekStart(const engine::DateTime& date) {
    // With Sunday as 0, Monday gives 0 and Sunday 6.
    int sinceMonday = (date.DayOfWeek() + 6) % 7;
    return date.Date().AddDays(-sinceMonday);
}

bool SameWeek(const engine::DateTime& a, const engine::DateTime& b) {
    return WeekStart(a) == WeekStart(b);
}

}  // namespace

bool DayPass::CheckAndUpdateDayPass() {
    if (!_dayPass) {
        engine::Log::Warning("day pass checked before the saved progress gave it its store");
        return false;
    }
    ObservableDouble& recent = _dayPass->RecentDate();
    engine::DateTime now = engine::WallClock::Now();
    auto stored = FromOADate(recent.Value());
    if (!stored) {
        engine::Log::Warningf("day pass: the stored date {} is no valid date; the present moment replaces it",
                              recent.Value());
        recent.SetValue(ToOADate(now));
        return false;
    }
    int64_t days = CalendarDayDifference(*stored, now);
    if (days == 0) return false;
    // Stored before the events go out, so that a handler that checks again finds the same day and
    // raises nothing.
    recent.SetValue(ToOADate(now));
    if (days < 0) return false;
    OnDayPass.Raise(int(days));
    if (!SameWeek(*stored, now)) OnNewWeek.Raise();
    return true;
}

}  // namespace QXPackage
