/*
 * Turns an amount of experience into levels along a curve and prints a curve's values for
 * checking. Both AddExp overloads share one loop that asks the virtual GetValueForEachLevel for
 * the price of the next step, so a subclass ends levelling by returning 0 or less. The test text
 * makes the same virtual call over a range of levels and closes with their sum.
 */
#include "game/data/Leveling.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/NumberFormat.h"

namespace QXPackage::Vorlane {

namespace {

// "0.##": at most two decimals, trailing zeros dropped.
std::string UpToTwoDecimals(double value) {
    std::string whole, fraction;
    NumberFormat::RoundedDigits(std::fabs(value), 2, whole, fraction);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Keeps a value such as -0.001 from printing as "-0".
    bool zero = whole == "0" && fraction.empty();
    return (value < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Returns the level reached, not the number of levels gained.
int32_t AddExpUpTo(Leveling& curve, int32_t level, int32_t limit, int64_t& exp) {
    while (level < limit) {
        double need = std::nearbyint(curve.GetValueForEachLevel(level));
        // A curve's -1 past its last level stops here too; a negative price would otherwise add
        // experience back. With 250 experience and prices 100, 120 and 140, two levels are gained
        // and 30 stays in exp.
        if (need <= 0 || double(exp) < need) break;
        exp -= int64_t(need);
        ++level;
    }
    return level;
}

}  // namespace

std::string Leveling::LevelTestText(float min, float max) {
    int32_t from = int32_t(min);
    int32_t to = int32_t(max);
    std::string text;
    if (max - min <= 100) {
        for (int32_t level = from; level < to; ++level)
            text += fmt::format("{} : {}\n", level, NumberFormat::Default(GetValueForEachLevel(level)));
    } else {
        // Wide ranges are sampled at 100 evenly spaced points; t reaches 1 at the end, so the last
        // sample is max itself.
        for (int i = 0; i < 100; ++i) {
            float t = float(i) / 99.0f;
            int32_t level = int32_t(min + t * (max - min));
            text += fmt::format("{} : {}\n", level, NumberFormat::Default(GetValueForEachLevel(level)));
        }
    }
    // The sum covers the whole range, max excluded, even when the list above is only a sample.
    double total = 0;
    for (int32_t level = from; level < to; ++level) total += GetValueForEachLevel(level);
    return text + "total : " + UpToTwoDecimals(total);
}

int32_t Leveling::AddExp(Leveling& curve, int32_t currentLevel, int64_t& currentExp) {
    return AddExpUpTo(curve, currentLevel, std::numeric_limits<int32_t>::max(), currentExp);
}

int32_t Leveling::AddExp(Leveling& curve, int32_t currentLevel, int32_t limitLevel, int64_t& currentExp) {
    return AddExpUpTo(curve, currentLevel, limitLevel, currentExp);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Leveling) {}
