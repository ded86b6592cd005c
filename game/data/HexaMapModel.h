// A map layout of a chapter or a stage: where planets and environment features
// stand, the map's half extent and its turn limit. The authoring generator fills
// a layout with a random lattice of planets (one per 4 x 4 block) and scatters
// asteroid, gas, ice and comet features around them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ModelList.h"
#include "game/data/GameEnums.h"
#include "game/data/HexMapEntity.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class HexaMapModel : public ModelList<HexaMapModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexaMapModel";

    int32_t _totalPlanets = 0;
    int32_t _maxTurn = 0;
    bool _randomSelection = false;
    Point _hexMapSize;  // cells -x..+x and -y..+y
    std::vector<HexMapEntity> _planetEntities;
    std::vector<HexMapEntity> _envEntities;
    // Planets, lattice side and half extent per size class.
    std::array<int32_t, 6> _count{4, 9, 16, 25, 36, 49};
    std::array<int32_t, 6> _sqrtCount{2, 3, 4, 5, 6, 7};
    std::array<int32_t, 6> _size{5, 7, 9, 11, 13, 15};

    // The largest half extent a map may have: the floor mesh of the game scene
    // holds 33 x 33 cells, -16..+16 on both axes.
    static constexpr int32_t kMaxHalfExtent = 16;

    // Null when absent, and (logged) when the layout is larger than the floor holds.
    static std::shared_ptr<HexaMapModel> GetHexaMap(const std::string& id);
    // Whether the half extent and every size class lie in 0..kMaxHalfExtent; `why`
    // says what does not.
    bool FitsTheFloor(std::string* why = nullptr) const;

    // Authoring operations.
    void RandomMapFromPlanet();
    void AllEnvAst();
    void AllEnvIce();
    void AllEnvGas();

    // The first size class with room for `_totalPlanets`; 0 when none has.
    int32_t GetPlanetLevel() const;
    static GridType RandomPlanet();
    static GridType RandomEnvType();
    bool MatchEntity(Point cell) const;
    void MakeEnvironment(GridType kind, Point cell);

    template <class V>
    void Fields(V& v) {
        ModelList<HexaMapModel>::Fields(v);
        v("_totalPlanets", _totalPlanets);
        v("_maxTurn", _maxTurn);
        v("_randomSelection", _randomSelection);
        v("_hexMapSize", _hexMapSize);
        v("_planetEntities", _planetEntities);
        v("_envEntities", _envEntities);
    }

private:
    void Recolour(GridType to, GridType from1, GridType from2);
};

}  // namespace QXPackage::Vorlane
