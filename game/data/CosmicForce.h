// One opponent of a story chapter as authored in the chapter row: its nation and
// the design number it builds for each of the nine ship types.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

struct CosmicForce {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CosmicForce";

    TeamType _teamType = TeamType::None;
    int32_t _fighter = 0;
    int32_t _fighter2 = 0;
    int32_t _cruiser = 0;
    int32_t _cruiser2 = 0;
    int32_t _patrol = 0;
    int32_t _patrol2 = 0;
    int32_t _wardenKiller = 0;
    int32_t _observer = 0;
    int32_t _warden = 0;

    CosmicForce() = default;
    // That nation with design 1 of every type.
    explicit CosmicForce(TeamType nation)
        : _teamType(nation),
          _fighter(1),
          _fighter2(1),
          _cruiser(1),
          _cruiser2(1),
          _patrol(1),
          _patrol2(1),
          _wardenKiller(1),
          _observer(1),
          _warden(1) {}

    template <class V>
    void Fields(V& v) {
        v("_teamType", _teamType);
        v("_fighter", _fighter);
        v("_fighter2", _fighter2);
        v("_cruiser", _cruiser);
        v("_cruiser2", _cruiser2);
        v("_patrol", _patrol);
        v("_patrol2", _patrol2);
        v("_wardenKiller", _wardenKiller);
        v("_observer", _observer);
        v("_warden", _warden);
    }
};

}  // namespace QXPackage::Vorlane
