/*
 * Turns floats into short display texts and draws simple random values. The overloads taking a
 * string append to it and return it, while those returning a new string clear the shared
 * Utility::stringBuilder, build there and copy the result out.
 */
#include "framework/FloatExtension.h"

#include <cmath>

#include "framework/NumberFormat.h"
#include "framework/NumericCast.h"
#include "framework/Utility.h"

namespace QXPackage {

std::string& FloatExtension::ToFormatted(std::string& sb, float num) {
    // Handled first because NaN fails every threshold test below and would append nothing, while
    // infinity would gain a suffix.
    if (std::isnan(num) || std::isinf(num)) {
        NumberFormat::AppendOneDecimal(sb, num);
        return sb;
    }
    struct Step {
        float threshold;
        char suffix;
    };
    static constexpr Step kSteps[] = {{1e18f, 'E'}, {1e15f, 'P'}, {1e12f, 'T'},
                                      {1e9f, 'G'},  {1e6f, 'M'},  {1e3f, 'K'}};
    if (num < 1e3f) {
        NumberFormat::AppendOneDecimal(sb, num);
        return sb;
    }
    // The steps run from largest to smallest, so the first match is the right one: 1,500,000
    // passes over 1e9, stops at 1e6 and gives "1.5M". At least 1e3 is certain here, so some step
    // matches.
    for (const Step& s : kSteps)
        if (num >= s.threshold) {
            NumberFormat::AppendOneDecimal(sb, num / s.threshold);
            sb += s.suffix;
            break;
        }
    return sb;
}

std::string FloatExtension::ToFormatted(float num) {
    Utility::stringBuilder.clear();
    return ToFormatted(Utility::stringBuilder, num);
}

std::string& FloatExtension::ToTimeFormatted(std::string& sb, float seconds, int underDotLength) {
    if (seconds < 0) {
        sb += '-';
        seconds = -seconds;
    }
    // Rounding up before the split lets the carry reach the larger units: 3599.5 becomes 3600 and
    // shows "1:00:00".
    float a = underDotLength != 0 ? seconds : std::ceil(seconds);
    int days = NumericCast::TruncToInt(a / 86'400.0f);
    if (a >= 86'400.0f) {
        sb += std::to_string(days);
        sb += ':';
    }
    a -= float(days) * 86'400.0f;
    int hours = NumericCast::TruncToInt(a / 3'600.0f);
    // After a day part the hours are padded and shown even when 0; otherwise they appear unpadded
    // and only above 0.
    if (days > 0) {
        NumberFormat::AppendPadded(sb, hours, 2);
        sb += ':';
    } else if (hours > 0) {
        sb += std::to_string(hours);
        sb += ':';
    }
    a -= float(hours) * 3'600.0f;
    int minutes = NumericCast::TruncToInt(a / 60.0f);
    NumberFormat::AppendPadded(sb, minutes, 2);
    sb += ':';
    a -= float(minutes) * 60.0f;
    int whole = NumericCast::TruncToInt(a);
    NumberFormat::AppendPadded(sb, whole, 2);
    if (underDotLength > 0) {
        float fraction = a - float(whole);
        // Padding keeps leading zeros of the fraction: 5.0625 with 2 digits gives 6.25, cut to 6
        // and shown as "00:05.06".
        float digits = std::floor(fraction * std::pow(10.0f, float(underDotLength)));
        sb += '.';
        NumberFormat::AppendPadded(sb, NumericCast::TruncToLong(digits), underDotLength);
    }
    return sb;
}

std::string FloatExtension::ToTimeFormatted(float seconds, int underDotLength) {
    Utility::stringBuilder.clear();
    return ToTimeFormatted(Utility::stringBuilder, seconds, underDotLength);
}

std::string& FloatExtension::ToShortTime(std::string& sb, float seconds) {
    if (seconds < 0) {
        sb += '-';
        seconds = -seconds;
    }
    // Each count is the whole duration in that unit, not a remainder: 90,000 seconds are 1 day, 25
    // hours or 1,500 minutes, and the largest non-zero unit wins.
    int days = NumericCast::TruncToInt(seconds / 86'400.0f);
    int hours = NumericCast::TruncToInt(seconds / 3'600.0f);
    int minutes = NumericCast::TruncToInt(seconds / 60.0f);
    if (days > 0) {
        sb += std::to_string(days) + "<size=80%>D</size>";
    } else if (hours > 0) {
        sb += std::to_string(hours) + "<size=80%>H</size>";
    } else if (minutes > 0) {
        sb += std::to_string(minutes) + "<size=80%>M</size>";
    } else {
        NumberFormat::AppendWhole(sb, seconds);
    }
    return sb;
}

std::string FloatExtension::ToShortTime(float seconds) {
    Utility::stringBuilder.clear();
    return ToShortTime(Utility::stringBuilder, seconds);
}

float FloatExtension::PickRand(float max) {
    return engine::Random::Shared().Range(0.0f, max);
}

float FloatExtension::PickRandomSpread(float value) {
    return engine::Random::Shared().Range(-value, value);
}

bool FloatExtension::ToCoinFlipping(float ratio) {
    // A ratio of 0 or less never succeeds, as the draw is not below 0.
    return engine::Random::Shared().Range(0.0f, 1.0f) < ratio;
}

glm::vec2 FloatExtension::Deg2Vector2(float deg) {
    float r = deg * 0.017453292f;
    return {std::cos(r), std::sin(r)};
}

glm::vec3 FloatExtension::Deg2Vector3(float deg) {
    glm::vec2 v = Deg2Vector2(deg);
    return {v.x, v.y, 0};
}

}  // namespace QXPackage
