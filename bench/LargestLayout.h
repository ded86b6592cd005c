// The largest map layout the benchmarks use: half extent 15, 49 planets with a
// random flagship selection, 60 turns, laid out from the shared generator
// seeded with 15, so that every benchmark measures the same map.
#pragma once

#include <memory>

#include "engine/core/Random.h"
#include "game/data/HexaMapModel.h"

namespace bench {

inline std::shared_ptr<QXPackage::Vorlane::HexaMapModel> LargestLayout() {
    auto map = std::make_shared<QXPackage::Vorlane::HexaMapModel>();
    map->id = "largest";
    map->_totalPlanets = 49;
    map->_maxTurn = 60;
    map->_randomSelection = true;
    engine::Random::Shared().Seed(15);
    map->RandomMapFromPlanet();
    return map;
}

}  // namespace bench
