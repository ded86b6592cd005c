// A point in time as the save files hold it: 100-nanosecond ticks since
// 0001-01-01 00:00, with a kind telling whether it is local, UTC or unspecified.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;
    // Ticks between 0001-01-01 and 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Local);
    // Seconds since the Unix epoch, taken as wall-clock (no zone shift applied).
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    DateTime Date() const { return {ticks - ticks % TicksPerDay, kind}; }
    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    double TotalDaysSince(const DateTime& other) const { return double(ticks - other.ticks) / TicksPerDay; }
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
};

// The wall clock. Now() is the local time; tests inject their own clock.
class WallClock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    // Replaces the clock; pass nullptr to restore the system clock.
    static void SetProvider(std::function<DateTime()> localNow);
};

}  // namespace engine
