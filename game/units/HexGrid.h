// Hex rings in axial coordinates (q, r), for the territory effect only; map
// cells use the odd-row layout of the hex geometry.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace QXPackage::Vorlane {

class HexGrid {
public:
    using Hex = std::pair<int, int>;
    static constexpr std::array<Hex, 6> directions{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

    // The 6 * distance cells of the ring at that distance: from each direction i
    // times distance, distance cells stepping along direction i + 2. Empty for 0 or less.
    static std::vector<Hex> GetHexesAtDistance(int distance);
};

}  // namespace QXPackage::Vorlane
