#include "framework/IntExtension.h"

#include "framework/Localization.h"
#include "framework/NumberFormat.h"
#include "framework/OrdinalText.h"
#include "framework/Utility.h"

namespace QXPackage {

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
    Utility::stringBuilder.clear();
    return ToFormatted(Utility::stringBuilder, num);
}

std::string IntExtension::ToOrdinal(int num, bool toUpper) {
    const std::string& language = Localization::mLanguage;
    std::string text = std::to_string(num);
    if (language == "korean") return text + "위";
    if (language == "japanese") return text + "位";
    if (language == "chTraditional" || language == "chSimple") return "第" + text + "名";
    return OrdinalText::English(num, toUpper);
}

}  // namespace QXPackage
