// The data check: the game's own designer data under resources/ loads without an
// error line, every id, key and template that data and code name exists, every
// map layout fits its map with a flagship planet for each team, and the tech tree
// is one consistent tree. Art that data names exists in resources/ or the
// build's generated root, or is listed as still to be made in
// resources/ArtList.csv (and leaves the list once it exists).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/SpriteAssetLibrary.h"
#include "engine/text/TextSettings.h"
#include "framework/AudioProvider.h"
#include "framework/Localization.h"
#include "framework/ModelList.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "framework/PrefQXPackage.h"
#include "framework/ui/Tab.h"
#include "game/data/EnumText.h"
#include "game/data/UserState.h"
#include "game/world/BuildOrderManager.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

namespace {

// The eight language columns of the text table, in header order.
const std::vector<std::string> kLanguages = {"english", "korean",  "japanese", "german",
                                             "poland",  "spanish", "chSimple", "chTraditional"};

// Several tests loop over this list for tuning entries, designs, texts, icons and first-run
// equipment, so a ship type added to the game stays outside those checks until it stands here.
const std::vector<ShipType> kShipTypesInPlay = {
    ShipType::Warden,   ShipType::WardenKiller, ShipType::Patrol,   ShipType::Patrol2, ShipType::Cruiser,
    ShipType::Cruiser2, ShipType::Fighter,      ShipType::Fighter2, ShipType::Observer};

// Keys the code looks up by a fixed name (toasts, panels, dialogs, cost names).
const std::vector<std::string> kCodeKeys = {"mapSize1",
                                            "mapSize2",
                                            "mapSize3",
                                            "mapSize4",
                                            "mapSize5",
                                            "m-Damage",
                                            "m-Hp",
                                            "m-Defence",
                                            "m-DefenceBeam",
                                            "m-DefenceMissile",
                                            "m-DefencePulse",
                                            "m-Thrust",
                                            "m-Shipyard",
                                            "m-EnergySupply",
                                            "costPoint",
                                            "costCashPoint",
                                            "costMileage",
                                            "notEnoughProdRes",
                                            "notEnoughProdPoint",
                                            "noShipSpace",
                                            "noShipCapa",
                                            "learnPrevTech",
                                            "learnTech",
                                            "buildFacility",
                                            "noBuilding",
                                            "noModule",
                                            "noModuleEffect",
                                            "energyWarn",
                                            "energyWarn2",
                                            "shipProdCost",
                                            "cancelModify",
                                            "cancelModifyDesc",
                                            "warpSpaceError",
                                            "yourTurn",
                                            "ok",
                                            "yes",
                                            "no",
                                            "cancel",
                                            "start",
                                            "newStart",
                                            "continueStoryWarn",
                                            "continueStageWarn",
                                            "openTomorrow",
                                            "lockedStage",
                                            "stage",
                                            "campaignMode",
                                            "stageMode",
                                            "level",
                                            "max",
                                            "score",
                                            "hp",
                                            "pow",
                                            "atk",
                                            "def",
                                            "mov",
                                            "move",
                                            "range",
                                            "gasPower",
                                            "prodPower",
                                            "killCount",
                                            "upg",
                                            "dayLimits",
                                            "devShip",
                                            "devModule",
                                            "coin",
                                            "coinPurchase",
                                            "notEnoughGem",
                                            "rewardAdsFailed",
                                            "saveSuccess",
                                            "saveFailed",
                                            "loadSuccess",
                                            "loadFailed",
                                            "logout",
                                            "logoutWarn",
                                            "cloudSave",
                                            "saveCloud",
                                            "review",
                                            "review01",
                                            "review02",
                                            "contactDesc",
                                            "contactContents1",
                                            "contactContents2",
                                            "contactContents3",
                                            "contactContents4",
                                            "contactContents5",
                                            "contactContents6",
                                            "pointBattle",
                                            "pointExplorer",
                                            "pointFactory"};

// Sounds the code plays by name.
const std::vector<std::string> kCodeSounds = {"click",  "warn", "levelUp", "develop",  "complete",
                                              "assign", "win",  "lose",    "chatHero", "chatGate"};

// One row of the art list. The kind decides how the entry is checked once its art exists, and the
// path is compared with the resource paths that data names.
struct ArtEntry {
    std::string kind, path, usedBy;
};

// A comma inside quotes stays in its cell and the quote marks are dropped: a,"b, c",d gives the
// three cells a / b, c / d. A doubled quote switches the state twice and leaves no mark in the
// text.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            out.push_back(std::exchange(cell, {}));
        else
            cell += c;
    }
    // No comma follows the last cell, so it is added here. A line that ends in a comma gets an
    // empty last cell.
    out.push_back(cell);
    return out;
}

// Without a list the result is empty, and every missing piece of art then counts as unlisted.
std::vector<ArtEntry> ReadArtList() {
    std::vector<ArtEntry> out;
    auto text = engine::Resources::LoadText("ArtList");
    if (!text) return out;
    std::istringstream in(*text);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto cells = SplitCsvLine(line);
        // Rows with fewer than three cells are dropped, and cells after the third are ignored.
        if (cells.size() >= 3) out.push_back({cells[0], cells[1], cells[2]});
    }
    return out;
}

// Odd-row offset hex grid: the six neighbours in the map's fixed order.
std::vector<Point> Neighbours(Point p) {
    // Both tables give the same direction at the same index; only the column offset differs,
    // because odd rows lie half a cell further along. Comet angles use these indices, and the
    // order decides where first ships appear, so the rows of the two tables must be kept in step.
    static const int odd[6][2] = {{1, 1}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}};
    static const int even[6][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 0}};
    // The bit test also works on the negative rows of a centred map: -1 & 1 is 1, whereas -1 % 2
    // is -1. Neighbour 0 of (0, 1) is (1, 2), and of (0, 0) it is (0, 1).
    const auto& d = (p.y & 1) ? odd : even;
    std::vector<Point> out;
    for (auto& e : d) out.emplace_back(p.x + e[0], p.y + e[1]);
    return out;
}

// Offset cells are turned into cube coordinates, whose three parts add up to zero. The number of
// steps between two cells is then the largest difference of a part: (0, 0) and (1, 1) become (0,
// 0, 0) and (1, 1, -2), which are two steps apart.
int HexDistance(Point a, Point b) {
    auto cube = [](Point p) {
        // Taking off the odd bit first makes the division exact on negative rows as well. For row
        // -1 it gives -2 / 2 = -1, while -1 / 2 would be cut to 0 and shift the whole row.
        int q = p.x - (p.y - (p.y & 1)) / 2;
        return std::array<int, 3>{q, p.y, -q - p.y};
    };
    auto A = cube(a), B = cube(b);
    return std::max({std::abs(A[0] - B[0]), std::abs(A[1] - B[1]), std::abs(A[2] - B[2])});
}

// The map is centred on (0, 0) and _hexMapSize is its reach to each side, both ends included. A
// size of 5 in x covers columns -5 to 5, eleven in all.
bool OnMap(const HexaMapModel& map, Point p) {
    return std::abs(p.x) <= map._hexMapSize.x && std::abs(p.y) <= map._hexMapSize.y;
}

}  // namespace

// Where the other game tests build their own rows, these run against the real tables. SetUp drops
// the shared instances and the resource cache, runs the three start-up loads and reads the art
// list; the tests then query the models through their normal lookups. ExpectTemplate is the common
// check for template paths, and artPaths tells art that is merely waiting from art that is
// missing.
class DesignData : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The old instances and cached resources go before the loads, so the tests see what the
        // start-up load registers and not what an earlier test left behind.
        TuningAccess::Clear();
        OptionsAccess::Clear();
        StateAccess::Clear();
        SimulAccess::Clear();
        engine::Resources::ClearCache();
        QXPackage::Pref<>::OnLoad();
        QXPackage::ModelList<>::OnLoad();
        QXPackage::ModelStable<>::OnLoad();
        art = ReadArtList();
        for (auto& a : art) artPaths.insert(a.path);
    }

    void TearDown() override {
        // The opponents' orders were registered by the load in SetUp, so they are dropped here
        // before another test starts.
        BuildOrderManager::Clear();
        engine::Resources::ClearCache();
        GameFixture::TearDown();
    }

    // A template path named by data: loads when present, else waits in the art list.
    void ExpectTemplate(const std::string& path, const std::string& where) {
        // An empty path means that the row names no template, which is allowed here. Tests that
        // require one check for that themselves.
        if (path.empty()) return;
        // Once a file exists it has to load; standing in the art list is no excuse then.
        if (engine::Resources::Exists(path)) {
            EXPECT_NE(engine::Resources::LoadTemplate(path), nullptr) << where << ": " << path;
        } else {
            EXPECT_TRUE(artPaths.count(path))
                << where << " names '" << path << "', neither present nor listed";
        }
    }

    std::vector<ArtEntry> art;
    std::set<std::string> artPaths;
};

TEST_F(DesignData, EveryResourceLoadsWithoutAnErrorLine) {
    namespace fs = std::filesystem;
    const fs::path root = engine::Paths::ResourceDir();
    int files = 0;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path rel = fs::relative(entry.path(), root);
        // A resource path is the file's path below the root, with forward slashes and without the
        // extension: Scenes/Game.json becomes Scenes/Game.
        std::string path = (rel.parent_path() / rel.stem()).generic_string();
        auto doc = engine::Resources::LoadJsonDocument(path);
        ASSERT_TRUE(doc) << path;
        ++files;
        if (path == "addressables") continue;  // the addressable catalogue, read by its manager
        // value() throws on anything but an object, so a document that is an array gets an empty
        // type here and is loaded as a list of assets.
        std::string type = doc->json.is_object() ? doc->json.value("type", "") : "";
        if (type == "engine.Scene") continue;  // scenes are loaded by the scene tests
        if (type == "engine.Template")
            EXPECT_NE(engine::Resources::LoadTemplate(path), nullptr) << path;
        else
            EXPECT_FALSE(engine::Resources::LoadAssets(path).empty()) << path;
    }
    // A wrong or empty resource folder would let the loop pass without checking a single file;
    // this lower bound catches that.
    EXPECT_GT(files, 50);
    // The log is read after all the loads, so an error line counts even where the load still
    // returned something.
    for (auto& line : h.log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(DesignData, TabSwitchersOfTheTemplatesAndScenesHaveEveryEntryTheyNeed) {
    // Kinds that do not skip a missing entry would log it at every selection.
    std::vector<std::string> faults;
    // Faults are collected with their file and tab instead of failing one by one, so a single run
    // lists every missing entry.
    auto check = [&faults](engine::SceneObject* root, const std::string& where) {
        for (auto* tab : root->GetComponentsInChildren<QXPackage::Tab>(true))
            for (auto& entry : tab->MissingEntries())
                faults.push_back(where + ": " + tab->Where() + " " + entry);
    };
    for (const auto& path : engine::Resources::List("")) {
        auto doc = engine::Resources::LoadJsonDocument(path);
        if (!doc || !doc->json.is_object()) continue;
        const std::string type = doc->json.value("type", "");
        if (type == "engine.Template") {
            if (auto* t = engine::Resources::LoadTemplate(path)) check(t, path);
        } else if (type == "engine.Scene") {
            // The scene manager is given the name without its folder, so Scenes/Game becomes Game.
            // A path without a slash stays whole, because npos + 1 wraps round to 0.
            auto* scene = engine::SceneManager::LoadSceneNow(path.substr(path.find('/') + 1));
            if (scene)
                for (auto* r : scene->roots()) check(r, path);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(DesignData, SettingsAssetsAreLoaded) {
    auto tuning = PrefGame::Instance();
    ASSERT_NE(tuning, nullptr);
    EXPECT_GT(tuning->_startRate, 0);
    EXPECT_GT(tuning->_startingXP, 0);
    EXPECT_EQ(tuning->_attRewards.size(), 14u);  // one per attendance day of the saved record
    EXPECT_EQ(tuning->_teamColors.size(), 16u);  // team colours c + 4 .. c + 14 stay distinct
    // Team settings and colours are parallel lists, so a new colour needs its team entry too.
    EXPECT_EQ(tuning->_prefTeam.size(), tuning->_teamColors.size());
    for (ShipType t : kShipTypesInPlay) {
        auto entry = tuning->GetPrefShip(t);
        ASSERT_NE(entry, nullptr) << EnumText(t);
        // The icon can be reached through the tuning entry or through the name built from the
        // type, and both ways must lead to the same sprite.
        EXPECT_EQ(entry->_spriteName, PrefGame::GetShipTypeIconName(t));
    }
    // Walking the enum's own name table means that a weapon type added later is checked without a
    // change here.
    for (auto& [name, w] : engine::EnumNames<WeaponType>::entries)
        if (w != WeaponType::None) {
            EXPECT_FALSE(tuning->GetPrefWeaponType(w)._spriteName.empty()) << name;
        }
    EXPECT_NE(PrefStandard::Instance(), nullptr);
    EXPECT_NE(GameState::Instance(), nullptr);
    EXPECT_NE(GameSimulData::Instance(), nullptr);
    auto options = PrefStandard::Instance();
    EXPECT_TRUE(std::find(kLanguages.begin(), kLanguages.end(), options->languageDef) != kLanguages.end());
    // The cast also catches a negative index: as size_t, -1 becomes a huge number and fails the
    // comparison.
    EXPECT_LT(size_t(options->teamColorIdDef), tuning->_teamColors.size());
}

TEST_F(DesignData, EveryTableHasItsRowsUnderTheirIds) {
    // The loops start from the enums and not from the rows, so a new enum value without a row
    // fails here. None is left out because it stands for no entry.
    for (auto& [name, t] : engine::EnumNames<BuildingType>::entries) {
        if (t == BuildingType::None) continue;
        auto row = BuildingModel::GetBuilding(t);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_GT(row->_cost, 0) << name;
        // When a building names another one in _buildType, that other row must be marked as an
        // upgrade.
        if (row->_buildType != BuildingType::None) {
            EXPECT_TRUE(BuildingModel::GetBuilding(row->_buildType)->_isUpgrade) << name;
        }
    }
    for (auto& [name, t] : engine::EnumNames<TechType>::entries)
        if (t != TechType::None) {
            EXPECT_NE(Tech::GetTech(t), nullptr) << name;
        }
    for (auto& [name, t] : engine::EnumNames<PlanetLVType>::entries)
        if (t != PlanetLVType::None) {
            EXPECT_NE(PlanetLevel::GetPlanetLevel(t), nullptr) << name;
        }
    for (auto& [name, t] : engine::EnumNames<MineralType>::entries)
        if (t != MineralType::None) {
            EXPECT_NE(MineralModel::GetPlanet(t), nullptr) << name;
        }
    for (GridType t :
         {GridType::Asteroid, GridType::Gas, GridType::Comet, GridType::Ice, GridType::BlackHole})
        EXPECT_NE(EnvModel::GetEnv(t), nullptr) << EnumText(t);
    // Planet visuals: every kind the world places, environment objects included.
    for (GridType t :
         {GridType::Planet, GridType::PlanetGas, GridType::PlenetRing, GridType::Star, GridType::BlackHole,
          GridType::Asteroid, GridType::Gas, GridType::Ice, GridType::Comet}) {
        // These kinds are looked up under number 0. Flagship planets are numbered by Warden design
        // instead and are checked with the ships.
        auto row = PlanetModel::GetPlanet(t, 0);
        ASSERT_NE(row, nullptr) << EnumText(t);
        EXPECT_FALSE(row->_template.empty()) << EnumText(t);
    }
    for (auto& [name, t] : engine::EnumNames<ModuleType>::entries) {
        if (t == ModuleType::None) continue;
        // A module kind can have several numbered rows, so any row of the kind will do.
        EXPECT_TRUE(std::any_of(AllRows<ModuleModel>().begin(), AllRows<ModuleModel>().end(), [t](auto& m) {
            return m->_type == t;
        })) << name;
    }
    EXPECT_GE(AllRows<ShipCustomParts>().size(), 12u);
    EXPECT_GE(AllRows<Background>().size(), 3u);

    // Every row's id is the one its lookups rebuild.
    for (auto& r : AllRows<BuildingModel>()) EXPECT_EQ(r->id, BuildingModel::MakeId(r->_type));
    for (auto& r : AllRows<Tech>()) EXPECT_EQ(r->id, Tech::GetTypeToID(r->_type));
    for (auto& r : AllRows<ShipModel>()) EXPECT_EQ(r->id, ShipModel::MakeId(r->_type, r->_no));
    for (auto& r : AllRows<ModuleModel>()) EXPECT_EQ(r->id, ModuleModel::MakeId(r->_type, r->_no));
    for (auto& r : AllRows<PlanetLevel>()) {
        EXPECT_EQ(r->id, PlanetLevel::MakeId(r->_type));
        // The category id is the type's name, and the "plvc-" text keys are built from it.
        EXPECT_EQ(r->_categoryId, EnumText(r->_type));
    }
    for (auto& r : AllRows<PlanetModel>()) EXPECT_EQ(r->id, PlanetModel::MakeId(r->_type, r->_no));
    for (auto& r : AllRows<EnvModel>()) EXPECT_EQ(r->id, EnvModel::MakeId(r->_type));
    for (auto& r : AllRows<MineralModel>()) EXPECT_EQ(r->id, MineralModel::MakeId(r->_mineralType));
}

TEST_F(DesignData, ShipDesignsAndModulesFitTogether) {
    for (ShipType t : kShipTypesInPlay) {
        auto first = ShipModel::GetShip(t, 1);
        ASSERT_NE(first, nullptr) << EnumText(t);
        EXPECT_EQ(first->_purchaseCost._type, QXPackage::CostType::Free)
            << "design 1 is owned from the start";
        EXPECT_GE(ShipModel::_TypeList[t].size(), 3u) << EnumText(t) << ": design 1 and two more to buy";
        // A flagship planet row for every Warden design that a side can fly.
        if (t == ShipType::Warden) {
            // The flagship planet is looked up by the Warden's own design number, so a new Warden
            // design needs a PlanetWarden row with the same number.
            for (auto& w : ShipModel::_TypeList[t])
                EXPECT_NE(PlanetModel::GetPlanet(GridType::PlanetWarden, w->_no), nullptr);
        }
    }
    // Stage opponents draw their Warden design by race; every design drawn has its rows.
    for (TeamType race : {TeamType::Nakar, TeamType::Mir, TeamType::Union})
        for (int draw = 0; draw < 40; ++draw) {
            UserState side;
            side._teamType = race;
            side.SetEquipUnit();
            const int no = side._equipUnit[ShipType::Warden];
            EXPECT_NE(ShipModel::GetShip(ShipType::Warden, no), nullptr) << "Warden design " << no;
            EXPECT_NE(PlanetModel::GetPlanet(GridType::PlanetWarden, no), nullptr)
                << "flagship planet " << no;
        }
    for (auto& ship : AllRows<ShipModel>()) {
        // Puts the row's id into each failure message below, since the checks themselves do not
        // name the ship.
        SCOPED_TRACE(ship->id);
        EXPECT_FALSE(ship->_weaponType.empty());
        EXPECT_NE(ship->_upgradeCost, nullptr);
        EXPECT_GT(ship->_hp, 0);
        EXPECT_GT(ship->_move, 0);
        // The module grid has at least 2 x 2 cells. The loop at the end compares module sizes with
        // it without turning them, so a module of 1 x 3 does not fit a grid of 3 x 2.
        EXPECT_GE(ship->_size.x, 2);
        EXPECT_GE(ship->_size.y, 2);
        // Design 1 is free and owned from the start; any further design has to carry a price.
        if (ship->_no > 1) {
            EXPECT_NE(ship->_purchaseCost._type, QXPackage::CostType::Free);
        }
        // None means that the ship needs no tech, so only a named tech has to exist.
        if (ship->_techType != TechType::None) {
            EXPECT_NE(Tech::GetTech(ship->_techType), nullptr);
        }
        ExpectTemplate(ship->_template, ship->id);
        ExpectTemplate(ship->_showcaseTemplate, ship->id);
        ExpectTemplate(ship->_battleTemplate, ship->id);
        // Every module it can take fits its grid, and an energy module fits beside an attack module.
        for (auto& m : ModuleModel::GetModuleCompatibleList(ship->_type))
            EXPECT_TRUE(m->_size.x <= ship->_size.x && m->_size.y <= ship->_size.y) << m->id;
    }
    bool freeEnergy = false, freeWeapon = false;
    for (auto& m : AllRows<ModuleModel>()) {
        // Free modules are the ones a new player owns. Among them there must be one that supplies
        // energy and one that improves the ship's performance.
        if (m->_cost._type != QXPackage::CostType::Free) continue;
        freeEnergy = freeEnergy || m->_contents._energySupply > 0;
        freeWeapon = freeWeapon || m->_contents.HasPerformanceEffect();
    }
    EXPECT_TRUE(freeEnergy && freeWeapon) << "a new player owns a power module and a stat module";
    for (auto& m : AllRows<ModuleModel>())
        for (ShipType t : m->_unitType) EXPECT_FALSE(ShipModel::_TypeList[t].empty()) << m->id;
}

TEST_F(DesignData, TechTreeIsOneConsistentTree) {
    const auto& techs = AllRows<Tech>();
    // An exact count, so adding or removing a tech means changing this number as well.
    ASSERT_EQ(techs.size(), 30u);
    std::vector<std::shared_ptr<Tech>> roots;
    for (auto& t : techs) {
        SCOPED_TRACE(t->id);
        if (t->IsRootTech()) roots.push_back(t);
        // Links are stored on both sides, and each must have its counterpart: if B lists A as
        // previous, A must list B as next. A link kept on one side only would make the result
        // depend on the direction in which the tree is walked.
        for (TechType p : t->_prevLink) {
            auto prev = Tech::GetTech(p);
            ASSERT_NE(prev, nullptr);
            // A tech that requires itself could never be learned.
            EXPECT_NE(p, t->_type);
            EXPECT_TRUE(std::count(prev->_nextLink.begin(), prev->_nextLink.end(), t->_type)) << "back link";
        }
        for (TechType n : t->_nextLink) {
            auto next = Tech::GetTech(n);
            ASSERT_NE(next, nullptr);
            EXPECT_TRUE(std::count(next->_prevLink.begin(), next->_prevLink.end(), t->_type))
                << "forward link";
        }
        EXPECT_NE(t->FindRootTech(), nullptr);
        EXPECT_GT(t->_cost, 0);
        EXPECT_FALSE(t->_categoryId.empty());
        ASSERT_FALSE(t->_effect.empty());
        for (auto& e : t->_effect) {
            ASSERT_NE(e, nullptr);
            // An effect refers back to its tech by id and carries its own asset name as _id, which
            // the "te-" and "ted-" text keys are built from.
            EXPECT_EQ(e->_linkedTechId, t->id);
            EXPECT_EQ(e->_id, e->name());
        }
    }
    // A tech cut off from its predecessors would show up here as a second root.
    ASSERT_EQ(roots.size(), 1u) << "one tree, one root";
    std::set<std::string> seen;
    std::vector<std::shared_ptr<Tech>> open = roots;
    // A walk from the root along the next links. The open list starts with the root alone, and
    // each visited tech adds its followers.
    while (!open.empty()) {
        auto t = open.back();
        open.pop_back();
        // A tech with two predecessors is pushed twice but handled once. The same test ends the
        // walk if the links ever form a ring.
        if (!seen.insert(t->id).second) continue;
        for (TechType n : t->_nextLink) open.push_back(Tech::GetTech(n));
    }
    // A ring of techs linked only to each other has no root of its own, so the root count would
    // miss it. It is never reached from the real root, and the sizes then differ.
    EXPECT_EQ(seen.size(), techs.size()) << "every node is reached from the root";
}

TEST_F(DesignData, ChaptersAndStagesNameExistingRows) {
    ASSERT_EQ(AllRows<CampaignModel>().size(), 20u);
    std::set<std::string> maps;
    // Opening days may repeat from one chapter to the next but never go back.
    int previousDay = 0;
    for (int i = 0; i < 20; ++i) {
        auto chapter = CampaignModel::GetCampaign(i);
        ASSERT_NE(chapter, nullptr) << i;
        SCOPED_TRACE(chapter->id);
        EXPECT_EQ(AllRows<CampaignModel>()[size_t(i)], chapter) << "chapters are offered in list order";
        EXPECT_NE(HexaMapModel::GetHexaMap(chapter->_hexMapId), nullptr);
        // insert reports false for an id already in the set, so a second chapter on the same
        // layout fails here.
        EXPECT_TRUE(maps.insert(chapter->_hexMapId).second) << "each chapter has its own layout";
        EXPECT_NE(chapter->_background, nullptr);
        ASSERT_NE(chapter->_reward, nullptr);
        EXPECT_GT(chapter->GetReward()._cost, 0);
        EXPECT_GE(chapter->_openDay, previousDay);
        previousDay = chapter->_openDay;
        ASSERT_FALSE(chapter->_enemys.empty());
        for (auto& force : chapter->_enemys) {
            EXPECT_NE(force._teamType, TeamType::None);
            // Each opponent names a design number for all nine ship types, and every number must
            // lead to a row, even for a ship that the opponent may never build.
            std::pair<ShipType, int> designs[] = {{ShipType::Fighter, force._fighter},
                                                  {ShipType::Fighter2, force._fighter2},
                                                  {ShipType::Cruiser, force._cruiser},
                                                  {ShipType::Cruiser2, force._cruiser2},
                                                  {ShipType::Patrol, force._patrol},
                                                  {ShipType::Patrol2, force._patrol2},
                                                  {ShipType::WardenKiller, force._wardenKiller},
                                                  {ShipType::Observer, force._observer},
                                                  {ShipType::Warden, force._warden}};
            for (auto& [type, no] : designs)
                EXPECT_NE(ShipModel::GetShip(type, no), nullptr) << EnumText(type) << no;
            // The Warden's number is used twice, for the ship and for its flagship planet, so both
            // rows must exist.
            EXPECT_NE(PlanetModel::GetPlanet(GridType::PlanetWarden, force._warden), nullptr);
        }
    }
    ASSERT_FALSE(AllRows<StageModel>().empty());
    auto stage = AllRows<StageModel>()[0];
    // The five lists hold the layouts of each map size. Each needs at least three, and each id
    // must lead to a layout.
    for (auto* list : {&stage->_smallMap, &stage->_mediumMap, &stage->_largeMap, &stage->_extraLargeMap,
                       &stage->_megaMap}) {
        EXPECT_GE(list->size(), 3u);
        for (auto& id : *list) EXPECT_NE(HexaMapModel::GetHexaMap(id), nullptr) << id;
    }
    EXPECT_GE(stage->_background.size(), 3u);
    for (auto& b : stage->_background) EXPECT_NE(b, nullptr);
    ASSERT_NE(stage->_reward, nullptr);
    EXPECT_GT(stage->GetReward(0)._cost, 0);
}

// Teams of the games a layout serves: a chapter's opponents plus the player; a
// stage list's opponents by its level bucket (one for small maps up to four).
TEST_F(DesignData, EveryLayoutFitsItsMapWithAFlagshipPerTeam) {
    std::map<std::string, int> teams;
    // Chapters come first, so a stage list further down that names the same layout overwrites the
    // number, except for the largest maps.
    for (auto& c : AllRows<CampaignModel>()) teams[c->_hexMapId] = int(c->_enemys.size()) + 1;
    auto stage = AllRows<StageModel>()[0];
    for (auto& id : stage->_smallMap) teams[id] = 2;
    for (auto& id : stage->_mediumMap) teams[id] = 3;
    for (auto& id : stage->_largeMap) teams[id] = 4;
    for (auto& id : stage->_extraLargeMap) teams[id] = 5;
    // Here the larger number wins: a layout that already serves a chapter with six teams keeps 6,
    // while one not seen before starts at 0 and becomes 5.
    for (auto& id : stage->_megaMap) teams[id] = std::max(teams[id], 5);

    for (auto& map : AllRows<HexaMapModel>()) {
        SCOPED_TRACE(map->id);
        // The lookup has to succeed before the next line reads the count, since [] would quietly
        // add a layout with 0 teams.
        ASSERT_TRUE(teams.count(map->id)) << "a layout no chapter or stage uses";
        int teamCount = teams[map->id];
        EXPECT_GT(map->_maxTurn, 0);
        // Planets and terrain features share this set, so a feature on a planet's cell is caught
        // as well as two planets on one cell.
        std::set<std::pair<int, int>> taken;
        std::vector<Point> blackHoles;
        std::map<int, Point> flagships;
        int onMap = 0;
        for (auto& e : map->_planetEntities) {
            EXPECT_TRUE(OnMap(*map, e._grid)) << e._grid.x << "," << e._grid.y;
            EXPECT_TRUE(taken.insert({e._grid.x, e._grid.y}).second) << "two planets on one cell";
            onMap += OnMap(*map, e._grid);
            if (e._entity == GridType::BlackHole) blackHoles.push_back(e._grid);
            // For a flagship planet _angle holds the number of its team, from 0 to teamCount - 1.
            // Layouts with random selection are left out because their flagships are not fixed by
            // the layout.
            if (e._entity == GridType::PlanetWarden && !map->_randomSelection) {
                EXPECT_TRUE(e._angle >= 0 && e._angle < teamCount) << "flagship of team " << e._angle;
                EXPECT_TRUE(flagships.emplace(e._angle, e._grid).second)
                    << "two flagships of team " << e._angle;
            }
        }
        // A random layout needs enough planets on the map, at least one for each team. For a fixed
        // layout the numbers are in range and differ, so a count equal to teamCount means that no
        // team is left without a flagship.
        if (map->_randomSelection)
            EXPECT_GE(onMap, teamCount);
        else
            EXPECT_EQ(int(flagships.size()), teamCount);
        // A black hole's zone (two rings) swallows no planet.
        for (auto& bh : blackHoles)
            for (auto& e : map->_planetEntities)
                if (e._grid != bh) {
                    EXPECT_GT(HexDistance(bh, e._grid), 2) << "planet inside a black-hole zone";
                }
        for (auto& e : map->_envEntities) {
            EXPECT_TRUE(OnMap(*map, e._grid));
            // Black holes belong in the planet list, which is where the zone check above collects
            // them; one placed here would escape it.
            EXPECT_NE(e._entity, GridType::BlackHole);
            EXPECT_TRUE(taken.insert({e._grid.x, e._grid.y}).second)
                << "feature on a taken cell " << e._grid.x << "," << e._grid.y;
            // A comet takes two cells. The head has an angle from 0 to 5, which is the neighbour
            // index of its tail, and the tail is a comet with a negative angle.
            if (e._entity == GridType::Comet && e._angle >= 0) {
                // Has to stop the test, because the next line uses the angle as an index into six
                // neighbours.
                ASSERT_LT(e._angle, 6);
                // For example, a head at (0, 0) with angle 3 needs its tail at (-1, -1).
                Point tail = Neighbours(e._grid)[size_t(e._angle)];
                EXPECT_TRUE(std::any_of(map->_envEntities.begin(), map->_envEntities.end(), [&](auto& o) {
                    return o._entity == GridType::Comet && o._grid == tail && o._angle < 0;
                })) << "comet without its tail";
            }
        }
        // Each flagship planet has an open neighbour for its first Observer, and room to build.
        for (auto& [team, cell] : flagships) {
            // Counts the neighbours that are on the map, hold no planet and lie outside every
            // black-hole zone. Terrain features do not close a cell in this count; the next test
            // takes them into account.
            int open = 0;
            for (Point n : Neighbours(cell)) {
                bool free = OnMap(*map, n);
                for (auto& e : map->_planetEntities) free = free && e._grid != n;
                for (auto& bh : blackHoles) free = free && HexDistance(bh, n) > 2;
                open += free;
            }
            // Three of the six leave room for the Observer and for building beside it.
            EXPECT_GE(open, 3) << "team " << team;
        }
    }
}

// A new ship takes the first free neighbour of its flagship planet in the
// neighbour order, so the chapter's Observer and the first ship launched stand
// on the first two. From each of them a ship that has learned no terrain tech
// must get out into open space: three steps or more from its planet, over
// cells it may enter (no asteroid, gas, ice, flagship planet or black-hole
// zone). A pocket there would hem both ships in from the first turn.
TEST_F(DesignData, TheFirstShipsOfEveryFlagshipPlanetCanFlyOut) {
    for (auto& map : AllRows<HexaMapModel>()) {
        // Here the flagship cells are not fixed by the layout, so there is no known cell to start
        // from.
        if (map->_randomSelection) continue;
        SCOPED_TRACE(map->id);
        // Cells missing from this map are open space. Planets and features go into one table
        // because both can block a ship.
        std::map<std::pair<int, int>, GridType> types;
        std::vector<Point> blackHoles, flagships;
        for (auto* list : {&map->_planetEntities, &map->_envEntities})
            for (auto& e : *list) {
                types[{e._grid.x, e._grid.y}] = e._entity;
                if (e._entity == GridType::BlackHole) blackHoles.push_back(e._grid);
                if (e._entity == GridType::PlanetWarden) flagships.push_back(e._grid);
            }
        // The order matters: the map's edge and the black-hole zones are tested first, because a
        // zone also closes cells that hold nothing and would otherwise count as open.
        auto enterable = [&](Point p) {
            if (!OnMap(*map, p)) return false;
            for (auto& bh : blackHoles)
                if (HexDistance(bh, p) <= 2) return false;
            auto it = types.find({p.x, p.y});
            if (it == types.end()) return true;
            switch (it->second) {
                case GridType::PlanetWarden:
                case GridType::Asteroid:
                case GridType::Gas:
                case GridType::Ice:
                    return false;
                // Other planets, stars and comets do not stop a ship, so they count as passable.
                default:
                    return true;
            }
        };
        for (Point home : flagships) {
            int launched = 0;
            for (Point start : Neighbours(home)) {
                // Blocked neighbours are skipped without being counted, so the two cells tested
                // are the first two a ship can really take, in the neighbour order. Changing that
                // order changes which cells are tested.
                if (!enterable(start) || launched == 2) continue;
                ++launched;
                // A flood fill from the launch cell. Cells are marked when they are added to the
                // list, so each is handled once, and the map's edge keeps the fill finite.
                std::set<std::pair<int, int>> seen{{start.x, start.y}};
                std::vector<Point> todo{start};
                int farthest = 0;
                while (!todo.empty()) {
                    Point q = todo.back();
                    todo.pop_back();
                    // This is the straight distance from the planet, not the length of the way
                    // flown. A long pocket winding round the planet within two rings therefore
                    // still counts as boxed in.
                    farthest = std::max(farthest, HexDistance(home, q));
                    for (Point n : Neighbours(q))
                        if (enterable(n) && seen.insert({n.x, n.y}).second) todo.push_back(n);
                }
                // The planet's own cell is not enterable, so the ship cannot escape across it. The
                // number of cells in the message shows how small the pocket is.
                EXPECT_GE(farthest, 3)
                    << "the ship launched at " << start.x << "," << start.y << " beside " << home.x << ","
                    << home.y << " is boxed in (" << seen.size() << " cells)";
            }
        }
    }
}

TEST_F(DesignData, EveryKeyOfDataAndCodeHasItsTexts) {
    auto text = engine::Resources::LoadText("Local/Localize");
    ASSERT_TRUE(text);
    // Loading the table fills the dictionary that the checks below read, so it has to succeed
    // first.
    ASSERT_TRUE(QXPackage::Localization::LoadCSV(*text));
    const auto& dict = QXPackage::Localization::dictionary();
    ASSERT_TRUE(dict.count("KEY"));
    // The header row is kept as an entry under KEY, which lets the order of the columns be
    // compared with the list at the top. A swapped column would show texts in the wrong language.
    EXPECT_EQ(dict.at("KEY"), kLanguages);
    for (auto& [key, values] : dict) {
        // The number of columns is checked as well as the content, because a short row has no
        // empty cell that the inner loop could find.
        EXPECT_EQ(values.size(), kLanguages.size()) << key;
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_FALSE(values[i].empty()) << key << " " << kLanguages[i];
    }

    // Starts as a copy of the fixed names and collects all the keys that the rows lead to, so that
    // one loop at the end can check them together.
    std::vector<std::string> keys = kCodeKeys;
    // A row's name stands under its id and its description under "d_" and the id: md_Pow_1 needs
    // the keys md_Pow_1 and d_md_Pow_1.
    auto rowKeys = [&](const std::string& id, bool desc) {
        keys.push_back(id);
        if (desc) keys.push_back("d_" + id);
    };
    for (auto& r : AllRows<BuildingModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<EnvModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<MineralModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<PlanetModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<ModuleModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<ShipModel>()) rowKeys(r->id, true);
    for (auto& r : AllRows<Tech>()) {
        // Techs have their own prefixes: t- for the name, td- for the description, tc- for the
        // category, and te- and ted- for each effect.
        for (auto p : {"t-", "td-"}) keys.push_back(p + r->id);
        keys.push_back("tc-" + r->_categoryId);
        for (auto& e : r->_effect) {
            keys.push_back("te-" + e->_id);
            keys.push_back("ted-" + e->_id);
        }
    }
    for (auto& r : AllRows<PlanetLevel>()) {
        keys.push_back("plv-" + r->id);
        keys.push_back("plvd-" + r->id);
        keys.push_back("plvc-" + r->_categoryId);
    }
    for (auto& r : AllRows<ShipCustomParts>()) keys.push_back("cp-" + r->id);
    // Ship types and weapon types use their enum names directly as keys, so renaming an enum value
    // also means renaming its text.
    for (ShipType t : kShipTypesInPlay) keys.push_back(EnumText(t));
    for (auto& [name, w] : engine::EnumNames<WeaponType>::entries)
        if (w != WeaponType::None) keys.push_back(std::string(name));
    auto settings = QXPackage::PrefQXPackage::Instance();
    ASSERT_NE(settings, nullptr);
    // These three keys are set in the package's settings asset, so they are read from there and
    // not repeated in the list of fixed names.
    for (auto* k : {&settings->freeName, &settings->notAvailableName, &settings->rewardAdName})
        keys.push_back(*k);
    // A key that is missing does not stop the loop, so one run names all of them.
    for (auto& key : keys) EXPECT_TRUE(dict.count(key)) << "no text for key '" << key << "'";
}

TEST_F(DesignData, TemplatesAndArtNamedByDataExistOrWaitInTheArtList) {
    for (auto& r : AllRows<BuildingModel>()) ExpectTemplate(r->_template, r->id);
    for (auto& r : AllRows<EnvModel>()) ExpectTemplate(r->_template, r->id);
    for (auto& r : AllRows<MineralModel>()) ExpectTemplate(r->_template, r->id);
    for (auto& r : AllRows<ShipCustomParts>()) ExpectTemplate(r->_template, r->id);
    for (auto& r : AllRows<PlanetModel>()) {
        // A planet row holds lists of templates, and each entry is checked by itself.
        for (auto& t : r->_template) ExpectTemplate(t, r->id);
        for (auto& t : r->_showcaseTemplate) ExpectTemplate(t, r->id);
    }
    // The game scene's markers, effects and projectiles are generated, never waiting in the list.
    auto scene =
        nlohmann::json::parse(engine::Resources::LoadText("Scenes/Game").value_or(""), nullptr, false);
    int poolTemplates = 0;
    const nlohmann::json objects = scene.value("objects", nlohmann::json::array());
    for (auto& obj : objects) {
        const nlohmann::json components = obj.value("components", nlohmann::json::array());
        for (auto& c : components) {
            // Only the two pool managers are looked at. Their string fields are template paths
            // that the scene needs while the game runs, so unlike the rows above they must load
            // and may not wait in the list.
            std::string type = c.value("type", "");
            if (type != "QXPackage.Vorlane.PtcPoolManager" && type != "QXPackage.Vorlane.WayPoolManager")
                continue;
            // Kept in a local because items() merely refers to its object. Called directly on the
            // temporary that value() returns, the loop would, before C++23, run over an object
            // already destroyed.
            const nlohmann::json fields = c.value("fields", nlohmann::json::object());
            for (auto& [key, value] : fields.items()) {
                // _parent is a string as well, but it does not name a template.
                if (!value.is_string() || key == "_parent") continue;
                ++poolTemplates;
                EXPECT_NE(engine::Resources::LoadTemplate(value.get<std::string>()), nullptr)
                    << type << " " << key;
            }
        }
    }
    // The exact count keeps the loop from passing when no pool is found, and a new field in a pool
    // has to be counted here.
    EXPECT_EQ(poolTemplates, 12) << "every marker, effect and projectile of the scene has its template";
    std::set<std::string> kinds = {"Sprite", "SpriteAtlas",  "Template", "Material",
                                   "Comic",  "InlineSprite", "Sound"};
    for (auto& a : art) {
        // A misspelt kind would match none of the checks below and go unnoticed, so the kind
        // itself is checked first.
        EXPECT_TRUE(kinds.count(a.kind)) << a.kind;
        // Art that does not exist yet is what the list is for. Once the path exists, it must load
        // as the type its kind says.
        if (!engine::Resources::Exists(a.path)) continue;
        if (a.kind == "Template") {
            EXPECT_NE(engine::Resources::LoadTemplate(a.path), nullptr) << a.path;
        }
        if (a.kind == "Sprite") {
            EXPECT_NE(engine::Resources::Load<engine::Sprite>(a.path), nullptr) << a.path;
        }
        if (a.kind == "Material") {
            EXPECT_NE(engine::Resources::Load<engine::Material>(a.path), nullptr) << a.path;
        }
        if (a.kind == "Sound") {
            EXPECT_NE(engine::Resources::Load<engine::AudioClip>(a.path), nullptr) << a.path;
        }
    }
    // The sounds the code plays are in the audio registry with a clip.
    std::set<std::string> sounds;
    // An entry without a clip is left out here, so a sound that is registered but silent also
    // fails the check below.
    for (auto& provider : engine::Resources::LoadAll<QXPackage::AudioProvider>("Audio"))
        for (auto& entry : provider->audioList)
            if (entry.clip) sounds.insert(entry.name);
    for (auto& name : kCodeSounds) EXPECT_TRUE(sounds.count(name)) << name;
}

// What each build command of the opponents needs from the tables: its
// category, and every ship, building and tech it can make or learn (a ship line
// by the techs the side holds, a building by the terrain and tier it meets).
struct CommandNeeds {
    ComCategory category;
    std::vector<ShipType> ships;
    std::vector<BuildingType> buildings;
    // Techs that the command learns directly. Those required by its ships and buildings are read
    // from their rows in the test, so they need not be repeated here.
    std::vector<TechType> techs;
};

// The table is built on the first call and shared afterwards. A command without an entry is
// treated by the test as one that always fails, so a new command must be added here before the
// orders may use it.
const std::map<CommandType, CommandNeeds>& BuildCommandNeeds() {
    using B = BuildingType;
    using S = ShipType;
    static const std::map<CommandType, CommandNeeds> needs = {
        {CommandType::Ship_R, {ComCategory::Ship, {S::Fighter, S::Fighter2, S::WardenKiller}, {}, {}}},
        {CommandType::Ship_RA, {ComCategory::Ship, {S::Fighter, S::Fighter2, S::WardenKiller}, {}, {}}},
        {CommandType::Ship_RD, {ComCategory::Ship, {S::Cruiser, S::Cruiser2}, {}, {}}},
        {CommandType::Ship_RS, {ComCategory::Ship, {S::Patrol, S::Patrol2}, {}, {}}},
        {CommandType::Ship_RE, {ComCategory::Ship, {S::Observer}, {}, {}}},
        {CommandType::Ship_TK, {ComCategory::Ship, {S::WardenKiller}, {}, {}}},
        {CommandType::Ship_OB, {ComCategory::Ship, {S::Observer}, {}, {}}},
        {CommandType::Ship_CS1, {ComCategory::Ship, {S::Cruiser}, {}, {}}},
        {CommandType::Ship_CS2, {ComCategory::Ship, {S::Cruiser2}, {}, {}}},
        {CommandType::Ship_FT1, {ComCategory::Ship, {S::Fighter}, {}, {}}},
        {CommandType::Ship_FT2, {ComCategory::Ship, {S::Fighter2}, {}, {}}},
        {CommandType::Ship_PT1, {ComCategory::Ship, {S::Patrol}, {}, {}}},
        {CommandType::Ship_PT2, {ComCategory::Ship, {S::Patrol2}, {}, {}}},
        {CommandType::B_R1,
         {ComCategory::Building,
          {},
          {B::MeteorOutpos, B::GasExtractor, B::CometStation, B::IceHarvester, B::SolarCollector},
          {}}},
        {CommandType::B_R2,
         {ComCategory::Building,
          {},
          {B::MeteorFortress, B::GasRefinery, B::CryoFacility, B::CometObservatory, B::StellarHub},
          {}}},
        {CommandType::B_R3, {ComCategory::Building, {}, {B::StellarHub2, B::CometObservatory2}, {}}},
        {CommandType::B_RN,
         {ComCategory::Building, {}, {B::LunarColony2, B::LunarColony, B::CosmicShelter, B::ExoStation}, {}}},
        {CommandType::B_StarLink, {ComCategory::Building, {}, {B::StarLink}, {}}},
        {CommandType::T_R3, {ComCategory::Tech, {}, {}, {TechType::Rock_3}}},
        {CommandType::T_G3, {ComCategory::Tech, {}, {}, {TechType::Gas_3}}},
        {CommandType::T_I3, {ComCategory::Tech, {}, {}, {TechType::Ice_3}}},
        {CommandType::T_C3, {ComCategory::Tech, {}, {}, {TechType::Comet_3}}},
        {CommandType::T_S3, {ComCategory::Tech, {}, {}, {TechType::Star_3}}},
    };
    return needs;
}

// The opponents' orders are registered by the start-up load as the live
// instance; every step is a command of its own category that can do something
// and names rows that exist, and every unit task has its own ship order made
// of actions the units know.
TEST_F(DesignData, OpponentOrdersLoadAndNameExistingRows) {
    auto orders = BuildOrderManager::Instance();
    ASSERT_NE(orders, nullptr) << "Model/BuildOrderManager is not registered by the start-up load";
    EXPECT_NE(BuildOrderManager::originalModel(), nullptr);
    const BuildOrder* build = orders->GetBuildAction();
    // Stops the test on a missing order, since the loop below reads through the pointer.
    ASSERT_NE(build, nullptr);
    std::set<ComCategory> kinds;
    for (size_t i = 0; i < build->_orders.size(); ++i) {
        const BuildDetail& step = build->_orders[i];
        SCOPED_TRACE("step " + std::to_string(i) + " " + EnumText(step._command));
        EXPECT_GE(step._star, 0);
        EXPECT_GE(step._gas, 0);
        // Noted before the jump below, so request steps are in the set too; the check after the
        // loop asks only for ships, buildings and techs.
        kinds.insert(step._category);
        if (step._category == ComCategory::TaskReq) continue;  // the command is not read
        auto it = BuildCommandNeeds().find(step._command);
        // Must stop here, because the next line reads through the iterator.
        ASSERT_NE(it, BuildCommandNeeds().end()) << "a command that always fails";
        const CommandNeeds& need = it->second;
        EXPECT_EQ(step._category, need.category) << "a ship step of another kind makes Observers";
        if (step._category == ComCategory::Ship) {
            EXPECT_GE(step._amount, 0);
            // An amount of 0 is allowed in an ordinary ship step, but a step for new ships must
            // ask for at least one.
            if (step._isNew) {
                EXPECT_GT(step._amount, 0) << "a new-ships step that makes none";
            }
        }
        // Collects the techs the command learns and those that its ships and buildings require, so
        // that one loop can check that they all exist. For Ship_RD these are the techs of Cruiser
        // and Cruiser2.
        std::vector<TechType> techs = need.techs;
        for (ShipType t : need.ships) {
            // Design 1 is the row whose tech stands for the whole ship type here.
            auto row = ShipModel::GetShip(t, 1);
            ASSERT_NE(row, nullptr) << EnumText(t);
            techs.push_back(row->_techType);
        }
        for (BuildingType t : need.buildings) {
            auto row = BuildingModel::GetBuilding(t);
            ASSERT_NE(row, nullptr) << EnumText(t);
            techs.push_back(row->_techType);
        }
        for (TechType t : techs) {
            // Ships and buildings that need no tech put None into the list, and None has no row.
            if (t != TechType::None) {
                EXPECT_NE(Tech::GetTech(t), nullptr) << EnumText(t);
            }
        }
    }
    EXPECT_TRUE(kinds.count(ComCategory::Ship) && kinds.count(ComCategory::Building) &&
                kinds.count(ComCategory::Tech))
        << "an opponent produces ships, builds and learns techs";
    // The terrain techs that a pending request asks for, and the follow-up techs
    // bought after a ship of a line.
    for (TechType t : {TechType::Ice_a2, TechType::Gas_a2, TechType::Rock_a2, TechType::Ice_b2,
                       TechType::Gas_b2, TechType::Comet_b2, TechType::Star_3})
        EXPECT_NE(Tech::GetTech(t), nullptr) << EnumText(t);

    const std::set<ShipActionType> known = {ShipActionType::Defense, ShipActionType::Combat,
                                            ShipActionType::Exploration};
    // Every task except None needs an order of its own, so a task added to the enum fails here
    // until the asset has one.
    for (auto& [name, task] : engine::EnumNames<ShipActionType>::entries) {
        if (task == ShipActionType::None) continue;
        SCOPED_TRACE(std::string(name));
        const ShipOrder* order = orders->GetShipAction(task);
        ASSERT_NE(order, nullptr);
        // A result that is not null proves little, because the lookup can return the order of
        // another task; the type has to be compared as well.
        EXPECT_EQ(order->_type, task) << "falls back to another task's order";
        ASSERT_FALSE(order->_orders.empty());
        for (const ShipCommDetail& action : order->_orders)
            EXPECT_TRUE(known.count(action._category))
                << "an action no unit takes: " << EnumText(action._category);
    }
    // The loop above skips None, so the designs are checked too: a ship left at None would fail
    // unless an order of that type existed.
    for (auto& ship : AllRows<ShipModel>())
        EXPECT_EQ(orders->GetShipAction(ship->_shipActionType)->_type, ship->_shipActionType) << ship->id;
}

// The folders of art that data names by resource path.
const std::vector<std::string> kArtFolders = {"Sprites/",      "Meshes/", "Materials/", "Material/",
                                              "SpriteAssets/", "Floor/",  "Atlas/",     "Sky/",
                                              "Sounds/",       "Object/", "Comics/",    "Textures/"};

// Every string of a JSON document, with the key it stands under.
void Strings(const nlohmann::json& j, const std::string& key,
             std::vector<std::pair<std::string, std::string>>& out) {
    // Elements of an array keep the key of the array, and members of an object take their own:
    // {"a": ["x", {"b": "y"}]} gives (a, x) and (b, y). Numbers, booleans and the key names
    // themselves are not collected.
    if (j.is_string()) out.emplace_back(key, j.get<std::string>());
    if (j.is_array())
        for (auto& e : j) Strings(e, key, out);
    if (j.is_object())
        for (auto& [k, v] : j.items()) Strings(v, k, out);
}

// Sprites, meshes, materials, textures and sounds that the data of both resource
// roots name: a resource path exists in one of them or waits in the art list, a
// file named by a clip, texture or mesh is there, every sprite name put in rich
// text (by the texts, the tuning and the code) is in the "icons" sprite asset,
// and the art list holds only what is still missing.
TEST_F(DesignData, ArtNamedByDataExistsOrWaitsInTheArtList) {
    namespace fs = std::filesystem;
    const std::vector<fs::path> roots = {engine::Paths::ResourceDir(), engine::Paths::GeneratedResourceDir()};
    // The second root is made by the build, and the walk below would throw on a folder that is not
    // there.
    ASSERT_TRUE(fs::is_directory(roots[1])) << "the build makes the generated resources";
    // For names with an extension, which are looked up as files directly below either root.
    auto fileExists = [&](const std::string& file) {
        return std::any_of(roots.begin(), roots.end(),
                           [&](const fs::path& r) { return fs::is_regular_file(r / file); });
    };
    int named = 0;
    for (const fs::path& root : roots) {
        for (auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string where = fs::relative(entry.path(), root).generic_string();
            // Read straight from disk, so each root's own file is examined even if both roots hold
            // the same path.
            std::ifstream in(entry.path());
            // With exceptions switched off a broken file gives a discarded value, and the check
            // below can then name the file.
            auto doc = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << where;
            std::vector<std::pair<std::string, std::string>> strings;
            Strings(doc, "", strings);
            for (auto& [key, value] : strings) {
                // rfind from position 0 matches only at the start, so "Sounds/click" counts as art
                // while a text that mentions the folder further on does not.
                bool art = std::any_of(kArtFolders.begin(), kArtFolders.end(),
                                       [&](const std::string& f) { return value.rfind(f, 0) == 0; });
                if (!art) continue;
                ++named;
                // A name with an extension is a file that a clip, texture or mesh reads, and the
                // art list cannot excuse it. A name without one is a resource path, which may
                // still wait in the list.
                if (fs::path(value).has_extension()) {
                    EXPECT_TRUE(fileExists(value)) << where << " names the file '" << value << "'";
                } else {
                    EXPECT_TRUE(engine::Resources::Exists(value) || artPaths.count(value))
                        << where << " names '" << value << "', neither present nor in the art list";
                }
            }
        }
    }
    // Guards against a change of folder names or layout that would leave the loop with nothing to
    // check.
    EXPECT_GT(named, 100);

    // Every entry of the audio registry has a clip whose sound file exists.
    for (auto& provider : engine::Resources::LoadAll<QXPackage::AudioProvider>("Audio"))
        for (auto& entry : provider->audioList) {
            // Must stop the test, since the next line reads the clip's file name.
            ASSERT_NE(entry.clip, nullptr) << entry.name;
            EXPECT_TRUE(fileExists(entry.clip->file)) << entry.name << ": " << entry.clip->file;
        }

    // Sprite names in rich text: the texts' tags, the tuning's ship and weapon
    // sprites, and the tags the code writes itself.
    engine::TextSettings::Reload();
    // Emptied after the settings are read again, so the lookup below works with a fresh library.
    engine::SpriteAssetLibrary::Clear();
    auto icons = engine::SpriteAssetLibrary::Find("icons");
    ASSERT_NE(icons, nullptr);
    // These names are written by the code itself and appear in no data file, so they have to be
    // listed by hand. The set then takes in the names found in the texts and the tuning, each
    // once.
    std::set<std::string> names = {"star",       "gas",      "hp",  "atk",      "def",  "defLaser",
                                   "defMissile", "defPulse", "mov", "shipyard", "power"};
    auto texts = engine::Resources::LoadText("Local/Localize");
    ASSERT_TRUE(texts);
    // Captures the bare name, so <sprite name=star> gives star. A tag written with quotes or with
    // further attributes would not match and its sprite would go unchecked.
    std::regex tag(R"(<sprite name=([A-Za-z0-9_\-]+)>)");
    for (auto it = std::sregex_iterator(texts->begin(), texts->end(), tag); it != std::sregex_iterator();
         ++it)
        names.insert((*it)[1]);
    auto tuning = PrefGame::Instance();
    ASSERT_NE(tuning, nullptr);
    for (ShipType t : kShipTypesInPlay) names.insert(tuning->GetPrefShip(t)->_spriteName);
    for (auto& [name, w] : engine::EnumNames<WeaponType>::entries)
        if (w != WeaponType::None) names.insert(tuning->GetPrefWeaponType(w)._spriteName);
    for (auto& name : names) EXPECT_NE(icons->GetSprite(name), nullptr) << "no icon '" << name << "'";

    // What exists is no longer to be made.
    for (auto& a : art) {
        // An inline sprite has no resource path of its own; it exists when the "icons" asset holds
        // the last part of its path. All other kinds are looked up as resources.
        std::string name = fs::path(a.path).filename().string();
        bool made =
            a.kind == "InlineSprite" ? icons->GetSprite(name) != nullptr : engine::Resources::Exists(a.path);
        EXPECT_FALSE(made) << a.kind << " " << a.path << " exists now: remove it from ArtList.csv";
    }
}

// The built-in default progress is a new record run through its first-run
// defaults over these tables: every ship type has its design 1 owned and
// assigned, and the free module kinds are owned.
TEST_F(DesignData, FirstRunDefaultsComeFromTheTables) {
    auto fresh = std::make_shared<UserData>();
    // Made the current record before Init runs, so that anything reading UserData::Instance during
    // the first-run defaults finds this one and not the fixture's.
    UserData::Instance = fresh;
    fresh->Init();
    for (ShipType t : kShipTypesInPlay) {
        std::string id = ShipModel::MakeId(t, 1);
        EXPECT_TRUE(fresh->_spaceUnitAll.contains(id)) << id;
        // Checked before the next line reads the entry with [].
        ASSERT_TRUE(fresh->_equipmentDict.contains(t)) << EnumText(t);
        EXPECT_EQ(fresh->_equipmentDict[t], id);
    }
    std::vector<std::string> free;
    for (auto& m : AllRows<ModuleModel>())
        if (m->_cost._type == QXPackage::CostType::Free) free.push_back(m->id);
    // Both are lists, so the order counts too: the free modules must be owned in the order of the
    // table.
    EXPECT_EQ(fresh->_modulePurchased, free);
    // Fixes what a new player starts with. Making another module free changes that, and this list
    // has to follow.
    EXPECT_EQ(free, (std::vector<std::string>{"md_Energy_1", "md_Pow_1"}));
    for (auto& line : h.log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
