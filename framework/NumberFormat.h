// Number texts in the game's invariant English culture: "," groups thousands, "."
// is the decimal point, shown numbers round half away from zero (2.5 shows as 3),
// and the values that are no number read "NaN", "Infinity" and "-Infinity".
// Rounding works on the exact value of the double, so 1.005 (stored just below)
// shows as 1.00 with two decimals.
#pragma once

#include <cstdint>
#include <string>

namespace QXPackage {

class NumberFormat {
public:
    // "N0": a whole number with group separators ("1,234", "-1,234").
    static void AppendGrouped(std::string& out, double value);
    static std::string Grouped(double value);
    // "0.#": at most one decimal digit, a trailing zero dropped ("1.5", "2").
    static void AppendOneDecimal(std::string& out, double value);
    static std::string OneDecimal(double value);
    // "0": a whole number without separators.
    static void AppendWhole(std::string& out, double value);
    // "D2" and the like: an integer with leading zeros up to `digits` digits.
    static void AppendPadded(std::string& out, int64_t value, int digits);
    // The default text of a number: the shortest text that reads back the same,
    // in exponent form ("1E+15", "1E-05") from 1e15 up and below 1e-4.
    static std::string Default(double value);

    // The decimal digits of |value| rounded half away from zero to `decimals`
    // fraction digits: the whole part, then the fraction (exactly `decimals` long).
    static void RoundedDigits(double magnitude, int decimals, std::string& whole, std::string& fraction);
};

}  // namespace QXPackage
