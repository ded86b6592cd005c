/*
 * Writes 64-bit integers in short form or as ordinals; the builder overload appends to sb, the
 * other returns a copy of the shared builder.
 */
#include "framework/LongExtension.h"

#include "framework/NumberFormat.h"
#include "framework/OrdinalText.h"
#include "framework/Utility.h"

namespace QXPackage {

std::string& LongExtension::ToFormatted(std::string& sb, int64_t num) {
    // The magnitude as a double straight away: negating the smallest 64-bit
    // integer would overflow.
    double v = num < 0 ? -double(num) : double(num);
    if (num < 0) sb += '-';
    if (num >= -1'000'000 && num <= 1'000'000) {
        NumberFormat::AppendGrouped(sb, v);
        return sb;
    }
    constexpr double kGroup = double(0.001f);
    int groups = 0;
    do {
        v *= kGroup;
        // 1e9 is still just above a million after one pass, so it takes a second and ends as
        // "1,000B".
        ++groups;
    } while (v > 1'000'000);
    NumberFormat::AppendGrouped(sb, v);
    sb += char('A' + groups - 1);
    return sb;
}

std::string LongExtension::ToFormatted(int64_t num) {
    // Drops whatever the shared builder held before.
    Utility::stringBuilder.clear();
    return ToFormatted(Utility::stringBuilder, num);
}

std::string LongExtension::ToOrdinal(int64_t num, bool toUpper) {
    return OrdinalText::English(num, toUpper);
}

}  // namespace QXPackage
