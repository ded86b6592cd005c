// Texts of 64-bit float amounts: the idle-style short notation of balances and
// prices, and ordinals.
#pragma once

#include <string>

namespace QXPackage {

struct DoubleExtension {
    // Below a million the whole amount with group separators ("999,999"); from a
    // million on, the amount in groups of three digits with one letter per group
    // dropped: 1,234,567 gives "1,235A", 5e9 "5,000B", up to Y for 25 groups, then
    // two letters ("{0:n0}{1}{2}"; a count of groups that is a multiple of 26 takes
    // Z as its second letter). A negative amount gets "-" in front; NaN reads "NaN"
    // and the infinities "Infinity" and "-Infinity".
    static std::string ToFormatted(double num);
    // The same appended to `sb`; returns sb.
    static std::string& ToFormatted(std::string& sb, double num);
    // "1st", "2nd", "3rd" for exactly 1, 2 and 3; any other value "{0}th" with the
    // number's default text. Upper case gives "1ST", "2ND", "3RD", "{0}TH".
    static std::string ToOrdinal(double num, bool toUpper);
};

}  // namespace QXPackage
