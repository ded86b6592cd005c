/*
 * Gives a cell's text form and integer key.
 */
#include "game/data/Point.h"

#include <cstdlib>

#include <fmt/format.h>

namespace QXPackage::Vorlane {

std::string Point::ToString() const {
    return fmt::format("({}, {})", x, y);
}

// For (3, -4): 3000 + 4 + 20000000 + 1000000 = 21003004. Keys stay distinct while both coordinates
// are within ±999.
int32_t Point::GetKeyCode() const {
    return 1000 * std::abs(x) + std::abs(y) + (x >= 0 ? 20000000 : 10000000) + (y >= 0 ? 2000000 : 1000000);
}

Point Point::GetPoint(int32_t) {
    return Point::zero;
}

}  // namespace QXPackage::Vorlane
