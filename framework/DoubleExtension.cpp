/*
 * Builds short amount texts by scaling the number down in thousands, counting the steps and
 * turning the count into letters; the ordinals are handed on to OrdinalText.
 */
#include "framework/DoubleExtension.h"

#include <cmath>

#include "framework/NumberFormat.h"
#include "framework/OrdinalText.h"
#include "framework/Utility.h"

namespace QXPackage {
namespace {

void AppendGroupLetters(std::string& sb, int groups) {
    if (groups <= 25) {
        sb += char('A' + groups - 1);
        return;
    }
    // 26 gives first 1 and second 0, so "AZ"; 27 gives "AA" and 52 gives "BZ".
    int first = groups / 26;
    int second = groups % 26;
    sb += char('A' + first - 1);
    sb += second == 0 ? 'Z' : char('A' + second - 1);
}

}  // namespace

std::string& DoubleExtension::ToFormatted(std::string& sb, double num) {
    if (std::isnan(num) || std::isinf(num)) {
        NumberFormat::AppendGrouped(sb, num);
        return sb;
    }
    if (num < 0) sb += '-';
    double a = std::fabs(num);
    if (a < 1'000'000) {
        NumberFormat::AppendGrouped(sb, a);
        return sb;
    }
    int groups = 0;
    // Leaves at least about 1,000 and less than 1,000,000: 5e9 takes two steps to 5,000.
    while (a >= 1'000'000) {
        a *= 0.001;
        ++groups;
    }
    NumberFormat::AppendGrouped(sb, a);
    AppendGroupLetters(sb, groups);
    return sb;
}

std::string DoubleExtension::ToFormatted(double num) {
    // The buffer is shared and reused; the caller gets a copy of its text.
    Utility::stringBuilder.clear();
    return ToFormatted(Utility::stringBuilder, num);
}

std::string DoubleExtension::ToOrdinal(double num, bool toUpper) {
    if (num == 1 || num == 2 || num == 3) return OrdinalText::English(int(num), toUpper);
    return OrdinalText::EnglishOther(NumberFormat::Default(num), toUpper);
}

}  // namespace QXPackage
