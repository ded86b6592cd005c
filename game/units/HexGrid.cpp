/*
 * Builds a ring side by side, leaving each end corner to the next side: distance 2 gives (2,0),
 * (1,1), then starts again at (0,2), for 12 cells without repeats.
 */
#include "game/units/HexGrid.h"

namespace QXPackage::Vorlane {

std::vector<HexGrid::Hex> HexGrid::GetHexesAtDistance(int distance) {
    std::vector<Hex> ring;
    if (distance <= 0) return ring;
    ring.reserve(std::size_t(6 * distance));
    for (std::size_t i = 0; i < 6; ++i) {
        Hex h{directions[i].first * distance, directions[i].second * distance};
        const Hex& step = directions[(i + 2) % 6];
        for (int k = 0; k < distance; ++k) {
            ring.push_back(h);
            h.first += step.first;
            h.second += step.second;
        }
    }
    return ring;
}

}  // namespace QXPackage::Vorlane
