/*
 * Turns integers into short amounts and ranking texts, and draws random integers from the engine's
 * shared generator. The text forms build on std::to_string and the number helpers, while the
 * language setting picks the ordinal's shape.
 */
#include "framework/IntExtension.h"

#include "engine/core/Random.h"

#include "framework/Localization.h"
#include "framework/NumberFormat.h"
#include "framework/OrdinalText.h"
#include "framework/Utility.h"

namespace QXPackage {

// Appends without clearing, so text already in sb stays in front; 1500 adds "1.5K". Negative
// numbers all take the first branch and are never shortened.
std::string& IntExtension::ToFormatted(std::string& sb, int num) {
    if (num < 1'000) {
        sb += std::to_string(num);
    } else if (num < 1'000'000) {
        NumberFormat::AppendOneDecimal(sb, float(num) / 1'000.0f);
        sb += 'K';
    } else if (num < 1'000'000'000) {
        NumberFormat::AppendOneDecimal(sb, float(num) / 1'000'000.0f);
        sb += 'M';
    } else {
        NumberFormat::AppendOneDecimal(sb, float(num) / 1'000'000'000.0f);
        sb += 'G';
    }
    return sb;
}

std::string IntExtension::ToFormatted(int num) {
    // The buffer is shared, so its earlier content is lost; the caller receives a copy that later
    // uses cannot change.
    Utility::stringBuilder.clear();
    return ToFormatted(Utility::stringBuilder, num);
}

std::string IntExtension::ToOrdinal(int num, bool toUpper) {
    const std::string& language = Localization::mLanguage;
    std::string text = std::to_string(num);
    if (language == "korean") return text + "위";
    if (language == "japanese") return text + "位";
    if (language == "chTraditional" || language == "chSimple") return "第" + text + "名";
    // Only the English form uses toUpper.
    return OrdinalText::English(num, toUpper);
}

int IntExtension::PickRand(int max) {
    return engine::Random::Shared().Range(0, max);
}

int IntExtension::PickOne(const glm::ivec2& range) {
    // The second component is a count, not an end: (5, 3) draws 5, 6 or 7.
    return engine::Random::Shared().Range(range.x, range.x + range.y);
}

bool IntExtension::ToCoinFlipping(int ratio) {
    // A ratio of 30 succeeds on draws 0 to 29; 0 or less never succeeds and 100 or more always
    // does.
    return engine::Random::Shared().Range(0, 100) < ratio;
}

}  // namespace QXPackage
