// Map rules that unit code shares with the world queries: the path search
// tells on and off the map by the map's extents (a cell of the built map may
// well sit at mesh index 3, and a record made off the map by a look-up is still
// off it), and a unit that falls without a dealer still bursts on the map.
#include <gtest/gtest.h>

#include "tests/game/CombatFixture.h"

using namespace gametest;

namespace {

using namespace QXPackage::Vorlane;

class MapRules : public CombatFixture {};

TEST_F(MapRules, ThePathSearchUsesTheMapsExtentsNotTheMeshIndex) {
    struct Case {
        const char* what;
        Point goal;
        int index;  // the goal's record: its mesh index (-1: a record a look-up made)
        bool reachable;
    };
    for (const Case& c : {Case{"an on-map cell at mesh index 3", {2, 0}, GridData::kOffMapIndex, true},
                          Case{"an on-map cell at another index", {2, 1}, 10, true},
                          Case{"a record off the map with a mesh index", {7, 0}, 10, false},
                          Case{"a record a look-up made off the map", {0, 7}, -1, false}}) {
        if (c.index < 0)
            user->GetGridInfo(c.goal);
        else
            user->GetGridDataDic()[c.goal] = std::make_shared<GridData>(c.goal, c.index);
        GridMover* mover = Unit(ShipType::Fighter, 1, {0, 0});
        auto path = mover->FindPath({0, 0}, c.goal);
        EXPECT_EQ(bool(path), c.reachable) << c.what;
        if (path && c.reachable) {
            EXPECT_EQ(path->back(), c.goal) << c.what;
        }
        mover->DestroyUnit();
    }
}

TEST_F(MapRules, AUnitDestroyedWithoutADealerBurstsOnItsCell) {
    pool->_exploField = "Object/Effect/eff_ExploField";
    auto effects = [] {
        size_t n = 0;
        for (auto& [key, list] : PtcPoolManager::_pool)
            for (auto& o : list)
                if (o && o->activeSelf()) ++n;
        return n;
    };
    GridMover* unit = Unit(ShipType::Fighter, 1, {2, 2});
    size_t before = effects();
    unit->DestroyUnit();
    EXPECT_FALSE(unit->_isAlive);
    EXPECT_EQ(effects(), before + 1) << "the explosion on the cell, as with a dealer";
    EXPECT_TRUE(h.log.Contains("유닛 파괴!!"));
    EXPECT_EQ(user->GetGridInfo({2, 2})->_unitInfo.get(), nullptr) << "the unit has left its cell";
    // On a cell the player has not explored nothing is shown.
    GridMover* hidden = Unit(ShipType::Fighter, 1, {3, 3});
    user->GetGridInfo({3, 3})->_explorationType = GridData::kUnexplored;
    before = effects();
    hidden->DestroyUnit();
    EXPECT_EQ(effects(), before);
}

}  // namespace
