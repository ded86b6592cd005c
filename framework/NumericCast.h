// Float-to-integer conversions that stay defined for every input: the value is
// truncated toward zero, saturated at the integer's limits, and NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace QXPackage {

struct NumericCast {
    template <class I = int, class F>
    static I Trunc(F value) {
        if (std::isnan(value)) return 0;
        constexpr double lo = double(std::numeric_limits<I>::min());
        constexpr double hi = double(std::numeric_limits<I>::max());
        double v = std::trunc(double(value));
        if (v <= lo) return std::numeric_limits<I>::min();
        if (v >= hi) return std::numeric_limits<I>::max();
        return I(v);
    }
    template <class F>
    static int TruncToInt(F value) {
        return Trunc<int>(value);
    }
    template <class F>
    static int64_t TruncToLong(F value) {
        return Trunc<int64_t>(value);
    }
};

}  // namespace QXPackage
