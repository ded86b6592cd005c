// The English ordinal rule shared by the number extensions: only 1, 2 and 3 have
// their own suffixes ("1st", "2nd", "3rd"); every other number takes "th", so
// 21 gives "21th" and 22 "22th". Upper case: "1ST", "2ND", "3RD", "{0}TH".
#pragma once

#include <cstdint>
#include <string>

namespace QXPackage {

struct OrdinalText {
    static std::string English(int64_t num, bool toUpper);
    // "{text}th" or "{text}TH".
    static std::string EnglishOther(const std::string& numberText, bool toUpper);
};

}  // namespace QXPackage
