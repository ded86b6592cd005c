// Texts of 32-bit floats: short amounts with K to E suffixes, clock times and
// one-unit durations. Everything computes in single precision, as the texts have
// always come out.
#pragma once

#include <glm/glm.hpp>

#include <string>

namespace QXPackage {

struct FloatExtension {
    // At most one decimal below 1e3 (negative numbers without suffix); then the
    // largest of E (1e18), P, T, G, M, K (1e3) that the amount reaches: 1,234,567
    // gives "1.2M", 2e18 "2E".
    static std::string ToFormatted(float num);
    static std::string& ToFormatted(std::string& sb, float num);
    // Days, hours, minutes and seconds: 3661 gives "1:01:01", 61 "01:01", a day
    // and 61 seconds "1:00:01:01". Without fraction digits the seconds are first
    // raised to a whole number (59.2 shows "01:00"); with them the fraction is cut,
    // not rounded (5.678 with 2 gives "00:05.67").
    static std::string ToTimeFormatted(float seconds, int underDotLength);
    static std::string& ToTimeFormatted(std::string& sb, float seconds, int underDotLength);
    // The largest whole unit with a rich-text size tag: "2<size=80%>H</size>",
    // "59<size=80%>M</size>"; under a minute the rounded seconds alone ("60").
    static std::string ToShortTime(float seconds);
    static std::string& ToShortTime(std::string& sb, float seconds);

    // Random values from the engine generator; float ranges include both ends.
    static float PickRand(float max);
    static float PickRandomSpread(float value);
    static bool ToCoinFlipping(float ratio);
    static bool IsWithin(float value, float minimum, float maximum) {
        return minimum <= value && value <= maximum;
    }
    // (cos, sin) of an angle in degrees.
    static glm::vec2 Deg2Vector2(float deg);
    static glm::vec3 Deg2Vector3(float deg);
};

}  // namespace QXPackage
