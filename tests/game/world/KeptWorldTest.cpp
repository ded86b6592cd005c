// Continuing a kept game: a seeded story game played for a turn (a ship moved
// onto a neutral planet, a ship produced and hurt, buildings placed, a planet
// claimed), saved through the save file and read back, comes back in the game
// scene as it was kept: cells, tiles, planets, units with their hit points and
// flags, the teams' lists, the flagships and the turn; the saved records keep
// their values. Records that do not fit are left out with a line each; a kept
// game without anything for the player takes the failure path; the stage mode
// loads its own game; owned tiles take the present team colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include <unistd.h>

#include "engine/core/Scene.h"
#include "framework/FileManager.h"
#include "framework/FsmEntity.h"
#include "framework/PrefQXPackage.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitData.h"
#include "game/units/UIBuilding.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "tests/game/SavingFixture.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using QXPackage::FileManager;
using QXPackage::FsmEntity;
using Names = std::vector<std::string>;
using Key = std::pair<int, int>;

struct StartPref : QXPackage::PrefQXPackage {
    static void Use(std::shared_ptr<QXPackage::PrefQXPackage> p) { SetInstance(std::move(p)); }
};

Key K(Point p) {
    return {p.x, p.y};
}

// What a kept game shows: the cells, the units standing on them, the teams'
// lists and the flagships.
struct Seen {
    struct Cell {
        int team, exploration, planet, ship;
        GridType type;
        BuildingType building;
        auto operator<=>(const Cell&) const = default;
    };
    struct Unit {
        int team, hp;
        Point cell;
        bool deploy, action, move;
        auto operator<=>(const Unit&) const = default;
    };
    std::map<Key, Cell> cells;
    std::map<int, Unit> units;
    std::vector<std::set<int>> teamUnits, teamPlanets;
    std::set<int> myWardens, enemyWardens;
    int turn = 0;
};

class KeptWorld : public SavingFixture {
protected:
    void SetUp() override {
        // The scene's art comes from the build; its default progress does not.
        const fs::path built = engine::Paths::GeneratedResourceDir();
        SavingFixture::SetUp();
        // The update loop that moves the units quits with every test's runtime.
        QXPackage::UpdatableManager::isQuit = false;
        std::error_code ec;
        fs::create_directories(h.dir() / "generated", ec);
        if (!built.empty())
            for (auto& e : fs::directory_iterator(built, ec))
                if (e.path().filename() != "data")
                    fs::create_directory_symlink(e.path(), h.dir() / "generated" / e.path().filename(), ec);
        engine::Destroy(world->sceneObject());
        engine::Destroy(controller->sceneObject());
        world = nullptr;
        controller = nullptr;
        h.Step();
        // Ship objects carry a model child, the star link its building icon.
        Template("Object/KeptShip", R"({"name": "Ship", "children": [{"name": "model"}]})");
        Template("Object/KeptLink",
                 R"({"name": "Link", "components": [{"type": "QXPackage.Vorlane.UIBuilding"}]})");
        Template("Object/KeptOutpost", R"({"name": "Outpost"})");
        // Designs 0 and 1 of every type; the nations' flagships use designs 2 to 10.
        for (ShipType t : kNineTypes)
            for (int no = 0; no <= (t == ShipType::Warden ? 10 : 1); ++no) {
                auto row = no == 1 ? ShipModel::GetShip(t, no) : Ship(t, no, 60, 10, 5);
                row->_template = "Object/KeptShip";
                row->_fov = 2;
            }
        for (GridType t : {GridType::Planet, GridType::PlanetWarden, GridType::PlanetGas,
                           GridType::PlenetRing, GridType::Star, GridType::BlackHole, GridType::Asteroid,
                           GridType::Gas, GridType::Ice, GridType::Comet, GridType::AlienRuins})
            for (int no = 0; no <= (t == GridType::PlanetWarden ? 10 : 1); ++no) {
                auto row = std::make_shared<PlanetModel>();
                row->_type = t;
                row->_no = no;
                row->id = PlanetModel::MakeId(t, no);
                Register(row);
            }
        auto link = std::make_shared<BuildingModel>();
        link->_type = BuildingType::StarLink;
        link->id = BuildingModel::MakeId(BuildingType::StarLink);
        link->_template = "Object/KeptLink";
        Register(link);
        auto outpost = std::make_shared<BuildingModel>();
        outpost->_type = BuildingType::MeteorOutpos;
        outpost->id = BuildingModel::MakeId(BuildingType::MeteorOutpos);
        outpost->_template = "Object/KeptOutpost";
        outpost->_isUpgrade = true;
        Register(outpost);
        RestartProgress();
        GameController::onFocusChange += {this, [this](GridMover* m) { OnFocus(m); }};
    }
    void TearDown() override {
        GameController::onFocusChange.RemoveAllListener();
        StartPref::Use(nullptr);
        FsmEntity::OnLoad();
        GameController::_continue = false;
        SavingFixture::TearDown();
    }

    void Template(const std::string& path, const std::string& root) {
        // The folder is the build's own, linked in, and other cases in other processes
        // write the same file at the same time: a rename lets no reader see it half-written.
        auto file = h.dir() / "generated" / (path + ".json");
        fs::create_directories(file.parent_path());
        auto part = file;
        part += ".part" + std::to_string(::getpid());
        std::ofstream(part) << R"({"type": "engine.Template", "root": )" << root << "}";
        fs::rename(part, file);
        engine::Resources::ClearCache();
    }

    // The progress owner of a starting game: reads the save file (or the default
    // progress when there is none) and makes its record the live one.
    void RestartProgress() {
        if (core) core->WaitForSaveWorker();
        CoreAccess::Clear();
        core.reset();
        UserData::Instance.reset();
        FileManager::fileCache.clear();
        FileManager::interalPathCache.clear();
        core = std::make_shared<GameCoreState>();
        core->Init();
        user = UserData::Instance;
        // The player has been through the first story game's tutorial, which holds saving while it runs.
        if (auto* flags = QXPackage::Flag::Instance.get()) flags->SetFlag("tutorialChapter1", 1);
    }

    // Saves through the guarded background save and waits for its file.
    void SaveNow() {
        core->WaitForSaveWorker();
        h.Step();
        GameCoreState::ImmediatelySaveUserData();
        core->WaitForSaveWorker();
        h.Step();
        ASSERT_TRUE(core->lastSaveSucceeded());
    }

    // A chapter with one opponent: flagships at (0, -4) and (0, 4), neutral
    // planets at (1, -2) and (-3, -3), a black hole at (-4, 3), comets, an
    // asteroid and a gas cloud.
    void Chapter() {
        auto map = std::make_shared<HexaMapModel>();
        map->id = "layout_kept";
        map->_hexMapSize = Point(5, 5);
        map->_maxTurn = 20;
        map->_planetEntities = {{GridType::PlanetWarden, {0, -4}, 0},
                                {GridType::PlanetWarden, {0, 4}, 1},
                                {GridType::Planet, {1, -2}, -1},
                                {GridType::Planet, {-3, -3}, -1},
                                {GridType::BlackHole, {-4, 3}, -1}};
        map->_envEntities = {{GridType::Comet, {3, -1}, 3},
                             {GridType::Comet, {3, 0}, -1},
                             {GridType::Asteroid, {-3, -2}, -1},
                             {GridType::Gas, {2, 2}, -1}};
        Register(map);
        auto chapter = std::make_shared<CampaignModel>();
        chapter->id = "campaign01";
        chapter->_hexMapId = "layout_kept";
        chapter->_enemys.push_back(CosmicForce{});
        Register(chapter);
        state->_mapID = "campaign01";
    }

    // Loads the game scene and runs its graph until it waits; with a pause
    // between placed objects the test runs the frames itself.
    void Start(int pauseMs = 0) {
        auto pref = std::make_shared<QXPackage::PrefQXPackage>();
        pref->startFsmName = "Game";
        pref->startSceneName = "Game";
        StartPref::Use(pref);
        focus = nullptr;
        focusSeen.reset();
        focusBlob.clear();
        h.log.Clear();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        MakeWorldHexa::Instance()->_delayBetweenSpawns = pauseMs;
        FsmEntity::OnLoad();
        if (pauseMs == 0) h.Step(5);
    }

    // A new story game at its first player turn.
    void NewStoryGame() {
        Chapter();
        Start();
        ASSERT_EQ(Active(), "PlayerTurn");
    }

    // The first turn: the Observer moves onto the neutral planet at (1, -2), a
    // Fighter is made (deployed, hurt), the opponent's Observer is hurt, a star
    // link and an outpost are built and the planet at (-3, -3) is claimed.
    void PlayATurn() {
        auto* gc = GameController::Instance();
        auto* w = MakeWorldHexa::Instance();
        GridMover* scout = Side(0)->_unitList.at(0).get();
        ASSERT_EQ(scout->_currentGrid, Point(0, -3));
        gc->SetTarget(scout);
        gc->MoveTarget({1, -2});
        auto arrived = [&] {
            return scout->_state == GridMover::kIdle && user->GetGridInfo({1, -2})->_unitInfo.get() == scout;
        };
        for (int i = 0; i < 600 && !arrived(); ++i) h.Step();
        ASSERT_EQ(scout->_currentGrid, Point(1, -2));
        ASSERT_TRUE(w->MakeUnit(ShipType::Fighter, {0, -4}, 0));
        GridMover* fighter = Side(0)->_unitList.back().get();
        ASSERT_EQ(fighter->_currentGrid, Point(0, -3));
        fighter->GetShipInfo()->_hp = 37;
        fighter->GetShipInfo()->_isDeploy = true;
        Side(1)->_unitList.at(0)->GetShipInfo()->_hp = 12;
        ASSERT_TRUE(BuildingPoolManager::Instance()->CreateBuilding(BuildingType::StarLink, {1, -4}));
        ASSERT_TRUE(BuildingPoolManager::Instance()->CreateBuilding(BuildingType::MeteorOutpos, {-1, -5}));
        w->OccupyTerritory(Point(-3, -3), 1, 0);
        h.StepSeconds(1.0f);  // the buildings' experience
    }

    // Reads the live game.
    Seen Look() const {
        Seen s;
        int mode = GameController::_gameMode;
        auto game = user->GetPlayData(mode);
        s.turn = game->_turn.Value();
        for (auto& [p, cell] : user->GetGridDataDic(mode)) {
            if (cell->_index == GridData::kOffMapIndex) continue;
            s.cells[K(p)] = {cell->_teamID, cell->_explorationType, cell->_planetID, cell->_shipID,
                             cell->_type,   cell->_buildingType};
            if (auto* m = cell->_unitInfo.get()) {
                auto d = m->GetShipInfo();
                s.units[m->_shipID] = {m->_teamID,   d->_hp,       m->_currentGrid,
                                       d->_isDeploy, d->_isAction, d->_isMove};
            }
        }
        for (auto& side : game->_player) {
            std::set<int> units, planets;
            for (auto& u : side->_unitList)
                if (u) units.insert(u->_shipID);
            for (auto& pl : side->_ownedPlanets) planets.insert(pl->_saveID);
            s.teamUnits.push_back(units);
            s.teamPlanets.push_back(planets);
        }
        for (auto& w : GameController::_myWarden)
            if (w) s.myWardens.insert(w->_shipID);
        for (auto& w : GameController::_enemyWarden)
            if (w) s.enemyWardens.insert(w->_shipID);
        return s;
    }

    // The load's focus comes right before "ASYNC_END": what the rebuilt world holds then.
    void OnFocus(GridMover* m) {
        if (focusSeen || Active() != "LoadWorld") return;
        focus = m;
        focusSeen = std::make_unique<Seen>(Look());
        focusBlob = FileManager::ToByteArray(user);
    }

    std::string Active() const {
        return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
    }

    Names Phases() const {
        Names out;
        for (const auto& line : h.log.Lines())
            if (line.text.rfind("phase ", 0) == 0) out.push_back(line.text.substr(6));
        return out;
    }

    int TileAt(Point p) const {
        auto* mesh = MakeWorldHexa::Instance()->_hexaMesh.get();
        int k = mesh->GetIndexFromPoint(p);
        glm::vec2 uv = mesh->_sharedMesh->uv[size_t(k) * 6 + 5] - glm::vec2(0.0625f, 0.003125f);
        return int(std::lround(uv.y / 0.125f)) * 8 + int(std::lround(uv.x / 0.125f));
    }

    // Continues the kept game of the current mode in a new game scene.
    void Continue() {
        GameController::_continue = true;
        Start();
    }

    std::shared_ptr<GameCoreState> core;
    GridMover* focus = nullptr;
    std::unique_ptr<Seen> focusSeen;
    std::vector<uint8_t> focusBlob;
};

const Names kContinuedStory{"Boot",      "StoryInit", "StoryStart", "LoadWorld", "Loaded", "StoryBackground",
                            "OpenStory", "MyTurn",    "PlayerTurn"};

TEST_F(KeptWorld, APlayedTurnComesBackAsItWasSaved) {
    NewStoryGame();
    PlayATurn();
    SaveNow();
    const Seen kept = Look();
    const auto keptBlob = FileManager::ToByteArray(user);
    ASSERT_EQ(kept.turn, 1);
    ASSERT_EQ(kept.cells.at(K({-3, -3})).team, 0) << "the claimed planet";
    ASSERT_EQ(kept.cells.at(K({-3, -2})).exploration, 8 + 16) << "an owned asteroid shows the blocked form";

    RestartProgress();
    EXPECT_TRUE(h.log.Contains("userData was read from the main file"));
    Continue();
    EXPECT_EQ(Phases(), kContinuedStory);
    EXPECT_EQ(Active(), "PlayerTurn");
    EXPECT_FALSE(GameController::_continue);
    ASSERT_TRUE(focusSeen) << "the load focused the player before it ended";

    // The rebuilt world before the player's turn opens.
    const Seen& back = *focusSeen;
    EXPECT_EQ(back.cells, kept.cells);
    EXPECT_EQ(back.units, kept.units);
    EXPECT_EQ(back.teamUnits, kept.teamUnits);
    EXPECT_EQ(back.teamPlanets, kept.teamPlanets);
    EXPECT_EQ(back.myWardens, kept.myWardens);
    EXPECT_EQ(back.enemyWardens, kept.enemyWardens);
    EXPECT_EQ(back.turn, 1);
    EXPECT_EQ(focusBlob, keptBlob) << "the load changes no saved value";
    EXPECT_EQ(focus, user->GetGridInfo({0, -3})->_unitInfo.get()) << "the player's first unit in cell order";
    EXPECT_TRUE(h.log.Contains("포커싱!! (0, -3)"));
    EXPECT_EQ(back.units.at(user->GetGridInfo({0, -3})->_shipID).hp, 37);
    EXPECT_TRUE(back.units.at(user->GetGridInfo({0, -3})->_shipID).deploy);

    // The scene objects behind the records.
    auto* w = MakeWorldHexa::Instance();
    for (auto& [key, cell] : kept.cells) {
        Point p(key.first, key.second);
        SCOPED_TRACE(p.ToString());
        EXPECT_EQ(TileAt(p), cell.exploration);
        auto data = user->GetGridInfo(p);
        if (auto* m = data->_unitInfo.get()) {
            glm::vec3 at = w->GetPointFromMat(p) + glm::vec3(0, data->CheckInPlanet() ? 2.0f : 0.0f, 0);
            EXPECT_NEAR(glm::length(m->transform()->position() - at), 0.0f, 1e-4f);
            EXPECT_TRUE(std::any_of(data->_objList.begin(), data->_objList.end(), [m](const auto& o) {
                return o.get() == m->_model.get();
            })) << "the unit's model is one of the cell's objects";
        }
        bool object = data->CheckInPlanet() || (cell.type == GridType::BlackHole && data->_angle == 1) ||
                      (cell.type == GridType::Comet && data->_angle >= 0) ||
                      cell.type == GridType::Asteroid || cell.type == GridType::Gas;
        // A flagship's model is its planet's object.
        size_t expected = (object ? 1u : 0u) + (cell.building != BuildingType::None ? 1u : 0u) +
                          (data->_unitInfo && cell.type != GridType::PlanetWarden ? 1u : 0u);
        EXPECT_EQ(data->_objList.size(), expected);
    }
    EXPECT_NEAR(user->GetGridInfo({3, -1})->_objList.at(0)->transform()->localEulerAngles().z, 60.0f, 1e-3f)
        << "comet angle 3 is 60 degrees";
    auto outpost = user->GetGridInfo({-1, -5});
    EXPECT_EQ(outpost->_oUpBuilding.get(), outpost->_objList.at(0).get()) << "an upgradeable building";
    auto home = user->GetPlanetData(user->GetGridInfo({0, -4})->_planetID, 0);
    ASSERT_TRUE(home->_starLink);
    EXPECT_EQ(home->_starLink->_grid, Point(1, -4));
    auto& links = GameController::Instance()->_starLinkList;
    ASSERT_TRUE(links);
    EXPECT_EQ((*links)[0], std::vector<std::shared_ptr<PlanetData>>{home}) << "the kept link is listed again";
    EXPECT_TRUE((*links)[1].empty());
    EXPECT_EQ(GameController::Instance()->FindWardenMover(0)->_currentGrid, Point(0, -4));
    EXPECT_EQ(GameController::Instance()->FindWardenMover(1)->_currentGrid, Point(0, 4));

    // Then the kept turn resumes: it was saved right after it opened.
    EXPECT_EQ(user->GetPlayData()->_turn.Value(), 1);
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(KeptWorld, AContinueResumesTheKeptTurnWithoutASecondHarvest) {
    NewStoryGame();
    auto turn = [this] { return user->GetPlayData()->_turn.Value(); };
    for (int next = 2; next <= 3; ++next) {
        FsmEntity::SendEvent("ENDTRUN");
        for (int i = 0; i < 60 * 120 && !(Active() == "PlayerTurn" && turn() == next); ++i) h.Step();
        ASSERT_EQ(Active(), "PlayerTurn");
        ASSERT_EQ(turn(), next);
    }
    // The player acts in the kept turn: the first unit ends its action.
    GridMover* scout = Side(0)->_unitList.at(0).get();
    const int scoutId = scout->_shipID;
    scout->GetShipInfo()->_isAction = true;
    SaveNow();
    const int star = Side(0)->_star.Value(), gas = Side(0)->_gas.Value();
    const int foeStar = Side(1)->_star.Value();

    RestartProgress();
    Continue();
    ASSERT_EQ(Active(), "PlayerTurn");
    EXPECT_EQ(turn(), 3) << "a continue after turn 3 shows turn 3";
    EXPECT_EQ(Side(0)->_star.Value(), star) << "no second harvest";
    EXPECT_EQ(Side(0)->_gas.Value(), gas);
    EXPECT_EQ(Side(1)->_star.Value(), foeStar) << "the opponents harvest no more either";
    EXPECT_TRUE(user->GetSpaceShipData(scoutId, 0)->_isAction) << "the player's units are not reset";
    EXPECT_TRUE(h.log.Contains("MyTurn: the kept turn resumes"));
    auto* menus = QXPackage::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    EXPECT_NE(menus->FindMenuFromActived<QXPackage::ModalNormal>("modalNewTurn"), nullptr)
        << "the turn notice shows as usual";

    // The turn after it opens as every turn does.
    FsmEntity::SendEvent("ENDTRUN");
    for (int i = 0; i < 60 * 120 && !(Active() == "PlayerTurn" && turn() == 4); ++i) h.Step();
    EXPECT_EQ(turn(), 4);
    EXPECT_FALSE(user->GetSpaceShipData(scoutId, 0)->_isAction) << "a new turn resets the units";
    EXPECT_GE(Side(0)->_star.Value(), star);
}

TEST_F(KeptWorld, RecordsThatDoNotFitAreLeftOutWithALineEach) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> damage;
        const char* line;
        Point emptied;  // the cell that stays without its unit or object
    };
    const std::vector<Case> cases = {
        {"a unit id the game lacks",
         [](UserData& u) {
             u.GetGridInfo({0, -3})->_shipID = 999;
         },
         "cell (0, -3) holds unit 999, which the kept game lacks",
         {0, -3}},
        {"a unit of a team outside the game",
         [](UserData& u) {
             u.GetSpaceShipData(u.GetGridInfo({0, -3})->_shipID, 0)->_teamID = 5;
         },
         "belongs to team 5, which the kept game lacks",
         {0, -3}},
        {"a unit without its ship design",
         [](UserData& u) {
             u.GetSpaceShipData(u.GetGridInfo({0, -3})->_shipID, 0)->_no = 9;
         },
         "has no ship design Observer 9",
         {0, -3}},
        {"one unit on two cells",
         [](UserData& u) {
             auto from = u.GetGridInfo({0, -3});
             auto to = u.GetGridInfo({-1, -3});
             to->_shipID = from->_shipID;
         },
         "stands on more than one cell; (0, -3) is left empty",
         {0, -3}},
        {"a planet id the game lacks",
         [](UserData& u) {
             u.GetGridInfo({1, -2})->_planetID = 77;
         },
         "the Planet on (1, -2) names planet 77, which the kept game lacks",
         {1, -2}},
        {"a planet kept for another cell",
         [](UserData& u) {
             u.GetGridInfo({1, -2})->_planetID = u.GetGridInfo({-3, -3})->_planetID;
         },
         "not to the Planet on (1, -2)",
         {1, -2}},
        {"a building on a planet the game lacks",
         [](UserData& u) {
             auto c = u.GetGridInfo({1, -4});
             c->_buildingType = BuildingType::MeteorOutpos;
             c->_planetID = 88;
         },
         "the MeteorOutpos on (1, -4) names planet 88",
         {1, -4}},
        {"a comet angle beyond the table",
         [](UserData& u) {
             u.GetGridInfo({3, -1})->_angle = 9;
         },
         "the comet on (3, -1) has angle 9",
         {3, -1}},
    };
    NewStoryGame();
    SaveNow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartProgress();
        core->_blockSaveUserData = true;  // every case starts from the same file
        c.damage(*user);
        const auto damaged = FileManager::ToByteArray(user);
        Continue();
        EXPECT_EQ(Phases(), kContinuedStory);
        EXPECT_TRUE(h.log.Contains(c.line));
        EXPECT_TRUE(h.log.Contains("1 kept records did not fit and were left out"));
        EXPECT_EQ(focusBlob, damaged) << "the damaged records stay as they were kept";
        EXPECT_TRUE(user->GetGridInfo(c.emptied)->_objList.empty());
    }
}

TEST_F(KeptWorld, AKeptGameWithNothingForThePlayerTakesTheFailurePath) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> damage;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no cells", [](UserData& u) { u._pointInfo.clear(); }, "the kept game of mode 0 has no map cells"},
        {"no sides", [](UserData& u) { u._playData->_player.clear(); },
         "the kept game of mode 0 has no player"},
        {"neither flagship nor unit",
         [](UserData& u) {
             u.GetGridInfo({0, -4})->_shipID = 500;
             u.GetGridInfo({0, -3})->_shipID = 0;
         },
         "the kept game leaves the player neither a flagship nor a unit"},
    };
    NewStoryGame();
    SaveNow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartProgress();
        core->_blockSaveUserData = true;  // every case starts from the same file
        c.damage(*user);
        const auto damaged = FileManager::ToByteArray(user);
        Continue();
        EXPECT_EQ(Active(), "WorldFailed");
        EXPECT_TRUE(h.log.Contains(c.line));
        EXPECT_FALSE(GameController::_continue);
        EXPECT_EQ(FileManager::ToByteArray(user), damaged) << "a failed load leaves the progress as kept";
    }
}

TEST_F(KeptWorld, TheStageModeLoadsItsOwnGame) {
    NewStoryGame();
    SaveNow();
    auto stageMap = std::make_shared<HexaMapModel>();
    stageMap->id = "layout_stage";
    stageMap->_hexMapSize = Point(4, 3);
    stageMap->_maxTurn = 15;
    stageMap->_planetEntities = {{GridType::PlanetWarden, {-3, 0}, 0}, {GridType::PlanetWarden, {3, 0}, 1}};
    Register(stageMap);
    auto stage = std::make_shared<StageModel>();
    stage->id = "stage";
    stage->_smallMap = {"layout_stage"};
    Register(stage);
    user->_recentStageIndex = 3;
    GameController::_gameMode = 1;
    Start();
    ASSERT_EQ(Active(), "PlayerTurn");
    SaveNow();
    const Seen stageKept = Look();
    GameController::_gameMode = 0;
    const Seen storyKept = Look();
    GameController::_gameMode = 1;

    RestartProgress();
    user->_recentStageIndex = 0;
    Continue();
    EXPECT_EQ(Phases(), (Names{"Boot", "StageInit", "StageStart", "LoadWorld", "Loaded", "StageBackground",
                               "MyTurn", "PlayerTurn"}));
    ASSERT_TRUE(focusSeen);
    EXPECT_EQ(focusSeen->cells, stageKept.cells);
    EXPECT_EQ(focusSeen->units, stageKept.units);
    EXPECT_EQ(focusSeen->cells.size(), size_t(9 * 7));
    EXPECT_EQ(user->_recentStageIndex, 3) << "the kept stage's index";
    EXPECT_EQ(state->_mapID, "stage");
    EXPECT_EQ(GameController::Instance()->FindWardenMover(0)->_currentGrid, Point(-3, 0));
    GameController::_gameMode = 0;
    EXPECT_EQ(Look().cells, storyKept.cells) << "the story game is not touched";
}

TEST_F(KeptWorld, TheLoadPlacesOneObjectAFrameAndUploadsTheTilesOnce) {
    NewStoryGame();
    SaveNow();
    RestartProgress();
    core->_blockSaveUserData = true;
    GameController::_continue = true;
    Start(10);
    for (int i = 0; i < 10 && Active() != "LoadWorld"; ++i) h.StepWithDelta(0.01f);
    ASSERT_EQ(Active(), "LoadWorld");
    auto objects = [&] {
        size_t n = 0;
        for (auto& [p, cell] : user->GetGridDataDic()) n += cell->_objList.size();
        return n;
    };
    h.StepWithDelta(0.01f, 3);
    EXPECT_EQ(Active(), "LoadWorld");
    size_t early = objects();
    EXPECT_GT(early, 0u);
    EXPECT_LE(early, 4u) << "one object each pause";
    EXPECT_NE(TileAt({1, -4}), 8) << "the tiles go to the floor in one upload at the end";
    int frames = 4;
    for (; frames < 200 && Active() == "LoadWorld"; ++frames) h.StepWithDelta(0.01f);
    // Two flagships, two planets, a black hole, a comet, an asteroid, a gas
    // cloud, two Observers, then the pause after the tiles.
    EXPECT_GE(frames, 11);
    for (int i = 0; i < 5 && Active() != "PlayerTurn"; ++i) h.StepWithDelta(0.01f);
    EXPECT_EQ(Active(), "PlayerTurn");
    EXPECT_EQ(objects(), 10u);
    EXPECT_EQ(TileAt({1, -4}), 8);
}

TEST_F(KeptWorld, OwnedTilesTakeThePresentTeamColours) {
    NewStoryGame();
    SaveNow();
    RestartProgress();
    auto options = std::make_shared<PrefStandard>();
    options->Init();
    options->teamColorId = 3;  // chosen on the options screen before continuing
    Continue();
    ASSERT_EQ(Active(), "PlayerTurn");
    struct Tile {
        Point p;
        int code;
    } tiles[] = {
        {{1, -4}, 8 + 3},       // the player's territory
        {{0, -4}, 8 + 3 + 16},  // the player's flagship planet, which no ship enters
        {{0, 4}, 1},            // the opponent's, still hidden
        {{1, -2}, 2},           // explored, no owner
        {{-4, 3}, 1},           // the black hole, still hidden
    };
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.p.ToString());
        EXPECT_EQ(user->GetGridInfo(t.p)->_explorationType, t.code);
        EXPECT_EQ(TileAt(t.p), t.code);
    }
}

TEST_F(KeptWorld, APlayerWithoutShipsIsFocusedOnTheFlagship) {
    NewStoryGame();
    SaveNow();
    RestartProgress();
    user->GetGridInfo({0, -3})->_shipID = 0;  // the player's only ship is gone
    Continue();
    ASSERT_EQ(Active(), "PlayerTurn");
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus, GameController::Instance()->FindWardenMover(0));
    EXPECT_TRUE(Side(0)->_unitList.empty());
}

TEST_F(KeptWorld, ABlackHoleZoneComesBackWithOneObjectAndBlockedTiles) {
    NewStoryGame();
    // The player has seen the zone: every on-map zone cell is explored.
    auto* w = MakeWorldHexa::Instance();
    w->DisplayBlackholeZone(user->GetGridInfo({-4, 3})->_planetID);
    auto planet = user->GetPlanetData(user->GetGridInfo({-4, 3})->_planetID, 0);
    SaveNow();
    RestartProgress();
    // An earlier look-up outside the map left an off-map record.
    user->GetGridInfo({-6, 3});
    Continue();
    ASSERT_EQ(Active(), "PlayerTurn");
    int objects = 0;
    for (const Point& p : planet->_orbitalRegion) {
        auto cell = user->GetGridInfo(p);
        if (cell->_index == GridData::kOffMapIndex) {
            EXPECT_TRUE(cell->_objList.empty()) << p << " off the map";
            continue;
        }
        SCOPED_TRACE(p.ToString());
        EXPECT_EQ(cell->_type, GridType::BlackHole);
        EXPECT_EQ(cell->_explorationType, 63);
        EXPECT_EQ(TileAt(p), 63);
        objects += int(cell->_objList.size());
    }
    auto centre = user->GetGridInfo({-4, 3});
    EXPECT_EQ(objects, 0) << "zone cells get no object";
    ASSERT_EQ(centre->_objList.size(), 1u);
    EXPECT_EQ(centre->_planetObj.get(), centre->_objList[0]->transform());
    EXPECT_EQ(centre->_explorationType, 63);
}

}  // namespace
}  // namespace gametest
