/*
 * Looks up map layouts, rejects those too large for the floor, and generates random ones.
 * RandomMapFromPlanet picks a size class, sets one planet in each block of a lattice, then draws
 * cells around each planet and hands the free ones to MakeEnvironment. MatchEntity checks both
 * entity lists, which keeps features off occupied cells. The generator needs the world for
 * neighbouring cells; without it a layout has planets but no features.
 */
#include "game/data/HexaMapModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/Rows.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

namespace {

int RandomInt(int min, int maxExclusive) {
    return engine::Random::Shared().Range(min, maxExclusive);
}

}  // namespace

std::shared_ptr<HexaMapModel> HexaMapModel::GetHexaMap(const std::string& id) {
    auto row = FindRow<HexaMapModel>(id);
    std::string why;
    // An absent row skips the check and is returned as null without a log entry.
    if (row && !row->FitsTheFloor(&why)) {
        engine::Log::Errorf("map layout \"{}\" is skipped: {}", id, why);
        return nullptr;
    }
    return row;
}

bool HexaMapModel::FitsTheFloor(std::string* why) const {
    auto fits = [](int32_t v) { return v >= 0 && v <= kMaxHalfExtent; };
    std::string problem;
    if (!fits(_hexMapSize.x) || !fits(_hexMapSize.y))
        problem = fmt::format("its half extent {} is outside 0..{}", _hexMapSize.ToString(), kMaxHalfExtent);
    // The loop stops at the first problem, so only one is reported; on success `why` is set to an
    // empty string.
    for (size_t i = 0; i < _size.size() && problem.empty(); ++i)
        if (!fits(_size[i]))
            problem = fmt::format("its size class {} has half extent {}, outside 0..{}", i, _size[i],
                                  kMaxHalfExtent);
    if (why) *why = problem;
    return problem.empty();
}

int32_t HexaMapModel::GetPlanetLevel() const {
    // The counts ascend, so the first fit is the smallest: 10 planets pass over 4 and 9 and get
    // class 2, with lattice side 4 and half extent 9.
    for (size_t i = 0; i < _count.size(); ++i)
        if (_count[i] >= _totalPlanets) return int32_t(i);
    return 0;
}

GridType HexaMapModel::RandomPlanet() {
    switch (RandomInt(0, 6)) {
        case 0:
            return GridType::PlenetRing;
        case 1:
            return GridType::PlanetGas;
        case 2:
            return GridType::Star;
        case 3:
            return GridType::BlackHole;
        // Rolls 4 and 5 both land here, so a plain planet has two of the six outcomes.
        default:
            return GridType::Planet;
    }
}

GridType HexaMapModel::RandomEnvType() {
    switch (RandomInt(0, 5)) {
        case 1:
            return GridType::Asteroid;
        case 2:
            return GridType::Gas;
        case 3:
            return GridType::Ice;
        // Rolls 0 and 4 give None, which leaves the planet with no features other than comets.
        default:
            return GridType::None;
    }
}

bool HexaMapModel::MatchEntity(Point cell) const {
    auto on = [cell](const HexMapEntity& e) { return e._grid == cell; };
    return std::any_of(_envEntities.begin(), _envEntities.end(), on) ||
           std::any_of(_planetEntities.begin(), _planetEntities.end(), on);
}

void HexaMapModel::MakeEnvironment(GridType kind, Point cell) {
    // The caller must have checked that the cell is free; only a comet's second cell is checked
    // here.
    if (kind == GridType::None) return;
    if (kind != GridType::Comet) {
        _envEntities.emplace_back(kind, cell, -1);
        return;
    }
    auto* world = MakeWorldHexa::Instance();
    if (!world) {
        engine::Log::Error("HexaMapModel.MakeEnvironment: no world to find the comet's tail");
        return;
    }
    auto neighbours = world->SearchArea(cell);
    int n = int(neighbours.size());
    // Probe offsets 0, 1, 3, 6, 10, 15 from a random start, n probes at most.
    int p = RandomInt(0, n);
    for (int i = 0; i < n; ++i) {
        if (i > 0) p = (p + i) % n;
        if (!MatchEntity(neighbours[size_t(p)])) {
            // The head's angle is the index of the tail's cell among the neighbours, for example
            // 4, while the tail carries -1. If no probe finds a free cell, neither half is added.
            _envEntities.emplace_back(GridType::Comet, cell, p);
            _envEntities.emplace_back(GridType::Comet, neighbours[size_t(p)], -1);
            return;
        }
    }
}

void HexaMapModel::RandomMapFromPlanet() {
    _planetEntities.clear();
    _envEntities.clear();
    int32_t level = GetPlanetLevel();
    int32_t s = _size[size_t(level)];
    int32_t n = _sqrtCount[size_t(level)];
    _hexMapSize = Point(s, s);
    for (int32_t a = 0; a < n; ++a) {
        for (int32_t j = 0; j < n; ++j) {
            int32_t c = RandomInt(2, 5);
            int32_t d = RandomInt(2, 5);
            GridType kind = RandomPlanet();
            // With c from 2 to 4 and s = 2n + 1, coordinates run from 2 - s to s - 2, so planets
            // keep two cells from the edge. For n = 2 and s = 5 that is -3..3. Planets of
            // adjoining blocks differ by at least 2 along the axis that separates them, so none
            // share a cell.
            _planetEntities.emplace_back(kind, Point(4 * a + c - s, 4 * j + d - s), -1);
        }
    }
    auto* world = MakeWorldHexa::Instance();
    if (!world) {
        engine::Log::Error("HexaMapModel.RandomMapFromPlanet: no world to place features around the planets");
        return;
    }
    // Features are placed while walking the planets; the list of planets does not change.
    const std::vector<HexMapEntity> planets = _planetEntities;
    for (const HexMapEntity& planet : planets) {
        if (planet._entity == GridType::BlackHole) continue;
        std::vector<Point> around = world->NeighborsArea(planet._grid, 2);
        // Drawn once per planet, so its features are of one kind, apart from comets.
        GridType kind = RandomEnvType();
        for (int k = 0; k < 9 && !around.empty(); ++k) {
            size_t pick = size_t(RandomInt(0, int(around.size())));
            Point cell = around[pick];
            if (!MatchEntity(cell)) {
                // Rolls 0 to 4 of 100 make a comet, whatever the planet's kind, even None.
                int t = RandomInt(0, 100);
                MakeEnvironment(t < 5 ? GridType::Comet : kind, cell);
            }
            // Removing the drawn cell prevents a second draw of it; an occupied cell still uses up
            // one of the nine tries.
            around.erase(around.begin() + std::ptrdiff_t(pick));
        }
    }
}

void HexaMapModel::Recolour(GridType to, GridType from1, GridType from2) {
    // Only the kind changes; cell and angle stay. Comets are never among the source kinds passed
    // in, so their head and tail pairs survive.
    for (HexMapEntity& e : _envEntities)
        if (e._entity == from1 || e._entity == from2) e._entity = to;
}

void HexaMapModel::AllEnvAst() {
    Recolour(GridType::Asteroid, GridType::Ice, GridType::Gas);
}

void HexaMapModel::AllEnvIce() {
    Recolour(GridType::Ice, GridType::Gas, GridType::Asteroid);
}

void HexaMapModel::AllEnvGas() {
    Recolour(GridType::Gas, GridType::Ice, GridType::Asteroid);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexaMapModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
