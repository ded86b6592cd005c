// A late-game progress built from the game's own records: about 1,000 cells,
// 300 units and 50 planets in each of the two games and a hangar of 27 designs
// with modules. Shared by the saving benchmarks.
#pragma once

#include <memory>
#include <string>

#include "game/data/UserData.h"

namespace benchprogress {

using namespace QXPackage::Vorlane;

// Fills a fresh UserData in memory with fixed contents, so each call gives the same progress and
// saving runs can be compared. The designs come first, then both games are filled by the same
// loop, mode 0 into _playData and mode 1 into _playStageData. Values follow from the loop
// counters, with no random draws, and the caller shares ownership of the result.
inline std::shared_ptr<UserData> LateGame() {
    auto user = std::make_shared<UserData>();
    const ShipType types[] = {ShipType::Observer, ShipType::WardenKiller, ShipType::Patrol,
                              ShipType::Patrol2,  ShipType::Fighter,      ShipType::Fighter2,
                              ShipType::Cruiser,  ShipType::Cruiser2,     ShipType::Warden};
    for (int no = 1; no <= 3; ++no)
        for (ShipType type : types) {
            auto design = std::make_shared<UnitData>();
            design->_type = type;
            design->_no = no;
            // The type's number and the design number together keep the 9 * 3 ids distinct, so no
            // design overwrites another in _spaceUnitAll.
            design->_shipID = "ship_" + std::to_string(int(type)) + "_" + std::to_string(no);
            design->_partList = std::make_shared<ShipCustomInfo>();
            for (int m = 0; m < 6; ++m) {
                auto module = std::make_shared<ModuleData>();
                module->_unitID = design->_shipID;
                module->_moduleID = "module_Pow_" + std::to_string(m);
                // Six modules fill two rows of three: m = 4 lands on (1, 1).
                module->_coordinates = Point(m % 3, m / 3);
                design->_moduleList.push_back(module);
            }
            user->_spaceUnitAll[design->_shipID] = design;
            // Written once for each design number, so the last pass wins and every type ends up
            // equipped with its number 3.
            user->_equipmentDict[type] = design->_shipID;
        }
    for (int i = 0; i < 40; ++i) user->_modulePurchased.push_back("module_" + std::to_string(i));
    user->_attRewardFlag.assign(14, true);
    user->_attRewardGetFlag.assign(14, false);
    for (int mode : {0, 1}) {
        auto game = std::make_shared<HexaPlayData>(mode == 0 ? "campaign10" : "stage");
        for (int team = 0; team < 4; ++team) {
            auto side = std::make_shared<UserState>();
            side->_teamID = team;
            side->_name = team == 0 ? "Player" : "Opponent";
            side->_learnedTech = {TechType::Rock_0, TechType::Gas_0, TechType::Ice_0, TechType::Gas_a2};
            side->_pendingSkills = {TechType::Rock_a1, TechType::Rock_a2, TechType::Star_0};
            game->_player.push_back(side);
        }
        (mode == 0 ? user->_playData : user->_playStageData) = game;
        auto& cells = user->GetGridDataDic(mode);
        for (int i = 0; i < 1000; ++i) {
            // Cells fill 25 rows of 40, from (0, 0) to (39, 24), so no two share a key. The second
            // argument cycles through 10 to 16.
            auto cell = std::make_shared<GridData>(Point(i % 40, i / 40), 10 + i % 7);
            // Runs from -1 to 3: a fifth of the cells get -1, the rest are spread evenly over the
            // four teams created above.
            cell->_teamID = i % 5 - 1;
            cell->_explorationType = 8 + i % 20;
            cell->_foundTeams = {0, 1, 2};
            cells[cell->_grid] = cell;
        }
        auto& units = user->GetSpaceUnitDataDic(mode);
        for (int id = 1; id <= 300; ++id) {
            auto unit = std::make_shared<SpaceUnitData>();
            // Ids start at 1, so the first unit takes types[1] and unit 9 wraps round to types[0].
            unit->_type = types[id % 9];
            unit->_saveID = id;
            unit->_teamID = id % 4;
            unit->_hp = 100 + id;
            units[id] = unit;
        }
        auto& planets = user->GetPlanetDataDic(mode);
        for (int id = 1; id <= 50; ++id) {
            auto planet = std::make_shared<PlanetData>();
            planet->_type = GridType::Planet;
            planet->_grid = Point(id, id % 25);
            planet->_saveID = id;
            // The region is a row of six points that begins on the planet's own: planet 3 covers
            // (3, 3) to (8, 3).
            for (int r = 0; r < 6; ++r) planet->_orbitalRegion.push_back(Point(id + r, id % 25));
            planets[id] = planet;
        }
    }
    return user;
}

}  // namespace benchprogress
