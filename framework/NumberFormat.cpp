/*
 * Turns numbers into text that doesn't depend on a locale. The grouped, one-decimal and whole
 * forms handle non-finite values first, then take digits from RoundedDigits, which ignores the
 * sign, and put the minus back if a nonzero digit is left. Default goes its own way, from the
 * shortest digits that read back as the same double.
 */
#include "framework/NumberFormat.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace QXPackage {
namespace {

// Writes the non-finite values; true when the value was one.
bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// Tells whether rounding left nothing, so that -0.4 as a whole number shows "0" and not "-0"; an
// empty fraction counts as zero.
bool IsZeroDigits(const std::string& whole, const std::string& fraction) {
    for (char c : whole)
        if (c != '0') return false;
    for (char c : fraction)
        if (c != '0') return false;
    return true;
}

void AppendGroupedDigits(std::string& out, const std::string& whole) {
    size_t n = whole.size();
    for (size_t i = 0; i < n; ++i) {
        out += whole[i];
        // A comma follows when a multiple of three digits remains: "1234567" gets one after the 1
        // and one after the 4.
        size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
}

}  // namespace

// Rounds halves away from zero by the first dropped digit of the exact value: 2.25 to one decimal
// gives 2.3, while 0.15, stored slightly below that, gives 0.1.
void NumberFormat::RoundedDigits(double magnitude, int decimals, std::string& whole, std::string& fraction) {
    // Enough digits beyond the kept ones that the printed text is the exact value
    // cut short, not rounded, at the digit that decides the rounding.
    std::string s = fmt::format("{:.{}f}", std::fabs(magnitude), decimals + 40);
    size_t dot = s.find('.');
    whole = s.substr(0, dot);
    fraction = s.substr(dot + 1, size_t(decimals));
    char decider = s[dot + 1 + size_t(decimals)];
    if (decider < '5') return;
    // Carry one into the last kept digit.
    std::string digits = whole + fraction;
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
    // When all digits are nines, i ends at -1 and the number grows: 99.96 to one decimal goes from
    // 999 to 000 to 1000, split as 100 and 0.
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[size_t(i)];
    whole = digits.substr(0, digits.size() - size_t(decimals));
    fraction = digits.substr(digits.size() - size_t(decimals));
}

void NumberFormat::AppendGrouped(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    std::string whole, fraction;
    RoundedDigits(value, 0, whole, fraction);
    if (value < 0 && !IsZeroDigits(whole, fraction)) out += '-';
    AppendGroupedDigits(out, whole);
}

std::string NumberFormat::Grouped(double value) {
    std::string s;
    AppendGrouped(s, value);
    return s;
}

void NumberFormat::AppendOneDecimal(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    std::string whole, fraction;
    RoundedDigits(value, 1, whole, fraction);
    if (value < 0 && !IsZeroDigits(whole, fraction)) out += '-';
    out += whole;
    if (fraction != "0") {
        out += '.';
        out += fraction;
    }
}

std::string NumberFormat::OneDecimal(double value) {
    std::string s;
    AppendOneDecimal(s, value);
    return s;
}

void NumberFormat::AppendWhole(std::string& out, double value) {
    if (AppendNonFinite(out, value)) return;
    std::string whole, fraction;
    RoundedDigits(value, 0, whole, fraction);
    if (value < 0 && !IsZeroDigits(whole, fraction)) out += '-';
    out += whole;
}

void NumberFormat::AppendPadded(std::string& out, int64_t value, int digits) {
    // Negating as unsigned also works for the lowest int64_t, whose magnitude doesn't fit the
    // signed type.
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string s = std::to_string(magnitude);
    if (value < 0) out += '-';
    // The sign isn't counted in digits: -5 padded to 3 gives -005.
    for (int i = int(s.size()); i < digits; ++i) out += '0';
    out += s;
}

std::string NumberFormat::Default(double value) {
    std::string out;
    if (AppendNonFinite(out, value)) return out;
    if (value == 0) return "0";
    // Shortest digits that read back as the same double, in d.ddde±x form.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, r.ptr);
    size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    if (value < 0) out += '-';
    // Plain notation covers exponents -4 to 14: 1e15 becomes 1E+15 and 0.00001 becomes 1E-05.
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        AppendPadded(out, exponent < 0 ? -exponent : exponent, 2);
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        // For 0.00012 the digits are 12 and the exponent is -4, so three zeros go before them.
        out.append(size_t(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // 1500 has digits 15 and exponent 3, so two zeros fill up to four whole digits; 12.5 splits
    // 125 after two.
    size_t wholeDigits = size_t(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        out += digits;
        out.append(wholeDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, wholeDigits);
        out += '.';
        out += digits.substr(wholeDigits);
    }
    return out;
}

}  // namespace QXPackage
