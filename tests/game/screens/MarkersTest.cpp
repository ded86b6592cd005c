// The unit and planet markers: made once and reused from their pools, kept over
// their object's screen position, hidden and shown with nested requests, and
// what they show: hit points with the ship-type sprite, promotion badges, the
// can-act mark, the occupy button, planet supply and experience, and the
// flagship's hit points on its planet's marker.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/data/PrefShip.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/screens/battle/UIPlanetInfo.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/screens/battle/UITrailToObject.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

namespace {

// The anchors run from corner to corner of the parent and sizeDelta adds nothing, so the rect
// takes the parent's full size. Both marker anchors therefore cover the whole canvas.
engine::Transform* StretchedChild(const std::string& name, engine::Transform* parent) {
    auto* obj = engine::SceneObject::Create(name, parent);
    auto* rect = obj->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return obj->transform();
}

// Every badge has the same 256x64 texture size and differs only in the width of its sprite rect.
// The promotion test can thus tell from the width which icon was applied: Badge(20) must give an
// image 20 wide.
std::shared_ptr<engine::Sprite> Badge(int width) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>();
    sprite->texture->width = 256;
    sprite->texture->height = 64;
    sprite->rect = {0, 0, float(width), 64};
    return sprite;
}

}  // namespace

// Builds the least scene a marker needs: a camera to project with, a canvas with one anchor for
// units and one for planets, and the pool manager that joins them. The helpers then place units
// and planets on the grid of the base fixture.
class Markers : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        auto* camObj = engine::SceneObject::Create("Main Camera");
        camObj->transform()->setPosition({0, 20, -15});
        // Pitched 55 degrees down from height 20, the view meets the ground about 20 / tan 55 = 14
        // units ahead, near z = -1. The area around the world origin, where the follow test starts
        // its unit, is therefore in view.
        camObj->transform()->setLocalEulerAngles({55, 0, 0});
        cam = camObj->AddComponent<engine::Camera>();
        auto* canvasObj = engine::SceneObject::Create("TrailCanvas");
        canvasObj->AddComponent<engine::Canvas>()->referenceResolution = {1280, 720};
        canvasObj->AddComponent<engine::RectTransform>();
        auto* planetAnchor = StretchedChild("AnchorPlanet", canvasObj->transform());
        auto* unitAnchor = StretchedChild("Anchor", canvasObj->transform());
        trails = engine::SceneObject::Create("Pools")->AddComponent<TrailObjectPoolManager>();
        trails->_mainCam = cam;
        trails->_anchor = unitAnchor;
        trails->_anchorPlanet = planetAnchor;
        // These paths name the templates that new markers are made from. They are read when a
        // marker is requested, so a test can still replace one after SetUp, as the
        // missing-template test does.
        trails->_selectPref = "UI/UIShipInfo";
        trails->_planetPref = "UI/UIPlanetInfo";
        // The sprite names registered here come back in the hit point texts: a Cruiser with 37
        // points reads "<sprite name=cruiser>37". Changing a name means changing the expected
        // texts too.
        for (auto [type, sprite] : {std::pair{ShipType::Fighter, "fighter"},
                                    {ShipType::Cruiser, "cruiser"},
                                    {ShipType::Warden, "warden"},
                                    {ShipType::Observer, "observer"}}) {
            auto pref = std::make_shared<PrefShip>();
            pref->_type = type;
            pref->_spriteName = sprite;
            tuning->_prefShips.push_back(pref);
        }
    }

    // A unit with its marker, as unit creation binds it.
    GridMover* MarkedUnit(ShipType type, int team, Point at, int hp = 100) {
        GridMover* mover = Unit(type, team, at, hp);
        // The result of MakeTrail is passed on unchecked. With a missing template there is no
        // marker, and the missing-template test relies on the unit accepting that.
        mover->SetUIInfo(trails->MakeTrail(mover->transform()));
        return mover;
    }

    // Needs a unit whose marker is bound, since _uiInfo is used without a check.
    std::string HpText(GridMover* mover) { return mover->_uiInfo->_tHP.Text(); }

    // Registers one planet in the three places the tests look it up: the user's planet dictionary,
    // the cell's _planetID and the cell's planet object. It makes no marker; a test does that
    // itself by passing the cell's _planetObj to MakePlanetTrail.
    std::shared_ptr<PlanetData> PlanetAt(Point p, GridType type, int team) {
        auto cell = Cell(p, type, team);
        auto planet = std::make_shared<PlanetData>();
        planet->_type = type;
        planet->_grid = p;
        // Counting up before use gives ids 1, 2 and so on, so two planets in one test never share
        // a dictionary entry.
        planet->_saveID = ++nextPlanet;
        planet->_teamID = team;
        user->_planetDic[planet->_saveID] = planet;
        cell->_planetID = planet->_saveID;
        // The scene object has to exist and stand on its cell before SetPlanet, which is handed
        // its transform for markers to follow.
        auto* obj = engine::SceneObject::Create("planet" + std::to_string(planet->_saveID));
        obj->transform()->setPosition(world->GetPointFromMat(p));
        cell->SetPlanet(planet->_saveID, type, obj->transform());
        return planet;
    }

    engine::Camera* cam = nullptr;
    TrailObjectPoolManager* trails = nullptr;
    int nextPlanet = 0;
};

TEST_F(Markers, TemplatesCarryTheirPartsAndTheOccupyButtonCallsTheMarker) {
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    UIShipInfo* ship = mover->_uiInfo.get();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->transform()->parent(), trails->_anchor.get());
    EXPECT_TRUE(ship->_iSelect && ship->_oOccupyBtn && ship->_oActive && ship->_iPromotionLv &&
                ship->_tHP._text);
    auto* button = ship->_oOccupyBtn->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Exactly one call is expected: a second listener would run the occupy action twice for one
    // press.
    ASSERT_EQ(button->onClick.calls.size(), 1u);
    EXPECT_EQ(button->onClick.calls[0].target.get(), ship);

    auto planet = PlanetAt({3, 3}, GridType::Planet, 0);
    UIPlanetInfo* label = trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->transform()->parent(), trails->_anchorPlanet.get());
    EXPECT_TRUE(label->_tName && label->_tSupply._text && label->_iFullExp && label->_iExp &&
                label->_levelUpEff && label->_oHP && label->_tHP._text && label->_iPromotionLv);
    // Making both markers must not have logged an error. The text of the offending line is
    // printed, so a failure shows its cause.
    for (const auto& line : h.log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(Markers, MarkerOfADestroyedUnitIsReusedByTheNextUnit) {
    GridMover* first = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    engine::SceneObject* marker = first->_uiInfo->sceneObject();
    // The selection is left on when the unit dies. Without this, the later check that a reused
    // marker starts unselected would pass even if nothing reset it.
    first->_uiInfo->ShowSelect(true);
    first->GetDamage(nullptr);
    EXPECT_FALSE(marker->activeSelf());
    // The log texts are compared literally, so rewording either message in the game code breaks
    // this test.
    EXPECT_TRUE(h.log.Contains("UI제거!"));
    EXPECT_TRUE(h.log.Contains("풀제거!!"));

    GridMover* second = MarkedUnit(ShipType::Cruiser, 1, {2, 2});
    EXPECT_EQ(second->_uiInfo->sceneObject(), marker);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(second->_uiInfo->_iSelect->enabled());  // a reused marker starts unselected
    EXPECT_EQ(second->_uiInfo->_targetMover.get(), second);
    // The pool lists markers in use as well as free ones, so its size is the number made so far:
    // still 1 after the reuse, and 2 once a third unit needs a marker while the second is alive.
    EXPECT_EQ(trails->_poolList.size(), 1u);

    // A live marker is not handed out twice.
    GridMover* third = MarkedUnit(ShipType::Fighter, 0, {4, 0});
    EXPECT_NE(third->_uiInfo->sceneObject(), marker);
    EXPECT_EQ(trails->_poolList.size(), 2u);
}

TEST_F(Markers, ClearAllKeepsMarkersForReuseInitPoolDropsThem) {
    MarkedUnit(ShipType::Fighter, 0, {0, 0});
    PlanetAt({3, 3}, GridType::Planet, 0);
    UIPlanetInfo* label = trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get());
    // ClearAll only deactivates: the entries stay in the pools, which is why the next request for
    // a planet marker returns the very same label.
    trails->ClearAll();
    EXPECT_FALSE(trails->_poolList[0]->activeSelf());
    EXPECT_FALSE(label->sceneObject()->activeSelf());
    EXPECT_EQ(trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get()), label);

    // InitPool empties both lists at once, so the next request has nothing to reuse and must build
    // a new marker from the template.
    trails->InitPool();
    EXPECT_TRUE(trails->_poolList.empty());
    EXPECT_TRUE(trails->_planetPool.empty());
    h.Step(1);
    EXPECT_NE(trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get()), label);
}

TEST_F(Markers, AMissingTemplateGivesNoMarkerAndTheUnitCopes) {
    trails->_selectPref = "UI/NoSuchMarker";
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    EXPECT_FALSE(mover->_uiInfo);
    // The failed path must appear in the log, so that a wrong template name can be traced.
    EXPECT_TRUE(h.log.Contains("UI/NoSuchMarker"));
    // These calls update or give back a marker when there is one. Here they must run through with
    // _uiInfo empty.
    mover->EndAction();
    mover->ResetAction();
    mover->GetDamage(nullptr);  // no marker to update or return
    // A failed request must not leave an empty entry behind in the pool.
    EXPECT_TRUE(trails->_poolList.empty());
}

TEST_F(Markers, FollowsItsObjectOnTheScreenEveryFrame) {
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    auto* trail = mover->_uiInfo->GetComponent<UITrailToObject>();
    auto* rect = mover->_uiInfo->GetComponent<engine::RectTransform>();
    glm::vec2 canvas = trail->_screenSize;
    // Guards the checks below: with a canvas size of zero every expected position would be zero,
    // and a marker that never moved would pass.
    ASSERT_GT(canvas.x, 0);
    // Turns a world point into a canvas position measured from the centre. The middle of the
    // screen gives 0; on a canvas 1280 wide, a point a quarter of the way across gives (0.25 -
    // 0.5) * 1280 = -320.
    auto expected = [&](glm::vec3 world) {
        glm::vec3 s = cam->WorldToScreenPoint(world);
        glm::vec2 size = cam->TargetSize();
        return glm::vec2((s.x / size.x - 0.5f) * canvas.x, (s.y / size.y - 0.5f) * canvas.y);
    };
    // The marker is placed during a frame, not when it is bound or when its unit moves, so a step
    // is needed before each position check.
    h.Step(1);
    glm::vec2 at = expected(mover->transform()->position());
    EXPECT_NEAR(rect->anchoredPosition.x, at.x, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, at.y, 0.01f);

    mover->transform()->setPosition(world->GetPointFromMat({2, 1}));
    h.Step(1);
    glm::vec2 moved = expected(mover->transform()->position());
    // The move must be far larger than the 0.01 tolerance. Otherwise a marker left at its old
    // place could still match the new position.
    EXPECT_GT(glm::length(moved - at), 10.0f);
    EXPECT_NEAR(rect->anchoredPosition.x, moved.x, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, moved.y, 0.01f);
    EXPECT_TRUE(trail->_oInfo->activeSelf());

    // A unit hidden in the fog hides its marker's content, not the marker.
    engine::SceneObject* shown = trail->_originalTarget.get();
    ASSERT_NE(shown, nullptr);
    shown->SetActive(false);
    h.Step(1);
    EXPECT_FALSE(trail->_oInfo->activeSelf());
    EXPECT_TRUE(trail->sceneObject()->activeSelf());
    shown->SetActive(true);
    h.Step(1);
    EXPECT_TRUE(trail->_oInfo->activeSelf());

    // Far off the screen the content is hidden too.
    mover->transform()->setPosition({400, 0, 0});
    h.Step(1);
    EXPECT_FALSE(trail->_oInfo->activeSelf());
}

TEST_F(Markers, APointBehindTheCameraGivesAMirroredPosition) {
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    auto* trail = mover->_uiInfo->GetComponent<UITrailToObject>();
    // Ten units back along the view direction is behind the camera, and three units to the right
    // keeps the point off the view axis. The next assertion confirms this through a negative
    // depth.
    glm::vec3 behind =
        cam->transform()->position() - cam->transform()->forward() * 10.0f + cam->transform()->right() * 3.0f;
    glm::vec3 s = cam->WorldToScreenPoint(behind);
    ASSERT_LT(s.z, 0);
    glm::vec2 size = cam->TargetSize();
    // The screen quotient is negated as it stands, not turned into 1 - x. With s.x / size.x = 0.3,
    // vx is -0.3, and on a canvas 1280 wide the position is (-0.3 - 0.5) * 1280 = -1024.
    float vx = -(s.x / size.x), vy = -(s.y / size.y);
    bool out = false;
    glm::vec2 pos = trail->GetAnchorPos(behind, out);
    EXPECT_NEAR(pos.x, (vx - 0.5f) * trail->_screenSize.x, 0.01f);
    EXPECT_NEAR(pos.y, (vy - 0.5f) * trail->_screenSize.y, 0.01f);
}

TEST_F(Markers, HideRequestsNest) {
    enum Op { Hide, Show, Force };
    // Each case lists the requests in order, then whether the markers show afterwards and the
    // depth that remains. Hide, Hide, Show counts 1, 2, 1 and stays hidden; Hide, Force, Hide,
    // Show counts 1, 0, 1, 0 and ends shown.
    struct Case {
        std::vector<Op> ops;
        bool shown;
        int depth;
    } cases[] = {
        {{Hide}, false, 1},
        {{Hide, Hide, Show}, false, 1},
        {{Hide, Hide, Show, Show}, true, 0},
        {{Show, Show, Hide}, false, 1},  // extra shows do not bank
        {{Hide, Hide, Hide, Force}, true, 0},
        {{Hide, Force, Hide, Show}, true, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // All cases share one manager, so the depth left by the case before has to be brought back
        // to 0 first.
        trails->ForceShowTrail();
        for (Op op : cases[i].ops) {
            // The requests go through GameController, as game code sends them, and must reach this
            // manager without being handed it.
            if (op == Hide) GameController::HideUnitTrailUI();
            if (op == Show) GameController::ShowUnitTrailUI();
            if (op == Force) GameController::ForceShowUnitTrailUI();
        }
        EXPECT_EQ(trails->_anchor->sceneObject()->activeSelf(), cases[i].shown) << i;
        // Unit and planet markers share one depth, so both anchors must always switch together.
        EXPECT_EQ(trails->_anchorPlanet->sceneObject()->activeSelf(), cases[i].shown) << i;
        EXPECT_EQ(trails->_hideDepth, cases[i].depth) << i;
    }
}

TEST_F(Markers, HitPointsShowTheShipTypeSpriteAndNeverGoBelowZero) {
    struct Case {
        ShipType type;
        int team;
        int hp;
        std::string text;
    } cases[] = {
        {ShipType::Fighter, 0, 100, "<sprite name=fighter>100"},
        {ShipType::Cruiser, 1, 37, "<sprite name=cruiser>37"},
        {ShipType::Observer, 0, -12, "<sprite name=observer>0"},
    };
    // Moves each unit to a cell of its own: (0,0), (1,0), then (2,0).
    int x = 0;
    for (const auto& c : cases) {
        GridMover* mover = MarkedUnit(c.type, c.team, {x++, 0}, c.hp);
        EXPECT_EQ(HpText(mover), c.text);
        engine::Color colour = mover->_uiInfo->_tHP._text->color;
        // Team 0 is shown in blue and the other side in orange. The colour depends on the team
        // alone, not on the ship type.
        EXPECT_EQ(colour,
                  c.team == 0 ? (engine::Color{0.4f, 0.7f, 1, 1}) : (engine::Color{1, 0.7f, 0.4f, 1}));
    }
    // Damage reaches the marker; an unbound marker shows the bare number.
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {5, 5});
    // MarkedUnit gives 100 points by default, so 30 damage leaves 70.
    mover->GetDamage(30, nullptr, mover->transform()->position(), false);
    EXPECT_EQ(HpText(mover), "<sprite name=fighter>70");
    // A marker can be requested without an object and initialised without a unit. It then has no
    // ship type to take a sprite from, still stops at 0, and gets the colour of units that are not
    // the player's.
    UIShipInfo* loose = trails->MakeTrail(nullptr);
    loose->Init(nullptr);
    loose->UpdateHP(-4);
    EXPECT_EQ(loose->_tHP.Text(), "0");
    EXPECT_EQ(loose->_tHP._text->color, (engine::Color{1, 0.7f, 0.4f, 1}));
}

TEST_F(Markers, PromotionBadgeFollowsTheLevelAndStopsAtTheLast) {
    // The icon at index i is 10 * (i + 1) wide, which is the width checked below for the badge.
    tuning->_shipLvIcon = {Badge(10), Badge(20), Badge(30)};
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    engine::Image* badge = mover->_uiInfo->_iPromotionLv.get();
    struct Case {
        int level;
        int icon;  // -1: hidden
    } cases[] = {{0, -1}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& c : cases) {
        // Setting the level alone does not tell the marker anything; the event raised next is what
        // makes it refresh.
        mover->GetShipInfo()->_upgrade = c.level;
        GameState::_OnShipPromotionLevelUp.Raise(mover);
        EXPECT_EQ(badge->sceneObject()->activeSelf(), c.icon >= 0) << c.level;
        if (c.icon < 0) continue;
        EXPECT_EQ(badge->sprite, tuning->_shipLvIcon[size_t(c.icon)]) << c.level;
        EXPECT_FLOAT_EQ(badge->GetComponent<engine::RectTransform>()->sizeDelta.x, float(10 * (c.icon + 1)));
    }
    // Another unit's promotion leaves this badge alone.
    GridMover* other = MarkedUnit(ShipType::Fighter, 0, {2, 0});
    // Level 1 would select icon 1. The first badge was left at icon 2, so a marker that answered
    // for the wrong unit would be noticed.
    other->GetShipInfo()->_upgrade = 1;
    GameState::_OnShipPromotionLevelUp.Raise(other);
    EXPECT_EQ(badge->sprite, tuning->_shipLvIcon[2]);
}

TEST_F(Markers, CanActMarkShowsUntilTheActionEnds) {
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {0, 0});
    engine::SceneObject* mark = mover->_uiInfo->_oActive.get();
    EXPECT_TRUE(mark->activeSelf());
    mover->MovePositon({2, 0}, false);
    ASSERT_TRUE(StepUntil([&] { return mover->_state == GridMover::kIdle; }));
    // IsAction() is true once the unit has used its action, so it is the opposite of the mark
    // being shown.
    EXPECT_TRUE(mover->IsAction());
    EXPECT_FALSE(mark->activeSelf());
    mover->ResetAction();
    EXPECT_TRUE(mark->activeSelf());
    mover->EndAction();
    EXPECT_FALSE(mark->activeSelf());

    // A unit that has already acted starts without the mark; an opponent never shows one.
    GridMover* acted = Unit(ShipType::Fighter, 0, {4, 0});
    // The action is spent before the marker is bound, so the marker has to read the unit's state
    // at binding and cannot wait for a later event.
    acted->GetShipInfo()->EndAction();
    acted->SetUIInfo(trails->MakeTrail(acted->transform()));
    EXPECT_FALSE(acted->_uiInfo->_oActive->activeSelf());
    GridMover* enemy = MarkedUnit(ShipType::Fighter, 1, {5, 5});
    // On a unit of the player this call would bring the mark up, as shown above. For team 1 it
    // must change nothing.
    enemy->ResetAction();
    EXPECT_FALSE(enemy->_uiInfo->_oActive->activeSelf());
}

TEST_F(Markers, OccupyButtonOnAPlanetThePlayerDoesNotOwn) {
    // Team -1 makes a planet that belongs to neither side; the raider further down covers one
    // owned by the opponent.
    auto planet = PlanetAt({2, 2}, GridType::Planet, -1);
    GridMover* mover = MarkedUnit(ShipType::Fighter, 0, {2, 2});
    engine::SceneObject* button = mover->_uiInfo->_oOccupyBtn.get();
    // Standing on the planet is not enough: binding leaves the button hidden, and it appears with
    // ResetAction.
    EXPECT_FALSE(button->activeSelf());
    mover->ResetAction();
    EXPECT_TRUE(button->activeSelf());

    mover->_uiInfo->ButtonAct__Occupy();
    EXPECT_FALSE(button->activeSelf());
    // The owner is held both by the planet and by its cell, and the capture has to change the two
    // together. It also uses up the unit's action.
    EXPECT_EQ(planet->_teamID, 0);
    EXPECT_EQ(user->GetGridInfo({2, 2})->_teamID, 0);
    EXPECT_TRUE(mover->IsAction());
    EXPECT_FALSE(mover->_uiInfo->_oActive->activeSelf());
    ASSERT_NE(planet->PlanetInfo(), nullptr);  // the captured planet got its marker

    // On its own planet the button stays hidden; moving away hides a shown one.
    mover->ResetAction();
    EXPECT_FALSE(button->activeSelf());
    PlanetAt({4, 4}, GridType::Planet, 1);
    GridMover* raider = MarkedUnit(ShipType::Fighter, 0, {4, 4});
    raider->ResetAction();
    ASSERT_TRUE(raider->_uiInfo->_oOccupyBtn->activeSelf());
    // No frame is stepped before the check, so the button must go when the move is ordered, not
    // when the unit arrives.
    raider->MovePositon({5, 5}, false);
    EXPECT_FALSE(raider->_uiInfo->_oOccupyBtn->activeSelf());
}

TEST_F(Markers, PlanetSupplyAndExperienceBar) {
    // The star part is written even at +0, while the gas part appears only for a positive value: 3
    // adds "+3", and 0 and -2 add nothing.
    struct Case {
        int star, gas, maxExp, exp;
        std::string supply;
    } cases[] = {
        {5, 0, 3, 1, "<sprite name=star>+5"},
        {12, 3, 6, 4, "<sprite name=star>+12 <sprite name=gas>+3"},
        {0, -2, 4, 2, "<sprite name=star>+0"},
    };
    auto planet = PlanetAt({3, 3}, GridType::Planet, 0);
    planet->_currentExp = 1;
    planet->SetUIInfo(trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get()));
    UIPlanetInfo* label = planet->PlanetInfo();
    ASSERT_NE(label, nullptr);
    for (const auto& c : cases) {
        planet->_resourcePerTurn = c.star;
        planet->_advResourcePerTurn = c.gas;
        planet->_maxExp = c.maxExp;
        planet->_currentExp = c.exp;
        label->UpdateUI(*planet);
        EXPECT_EQ(label->_tSupply.Text(), c.supply);
        // Both bars use the same formula, a starting width plus _addPos for each point. With 4 of
        // 6 points, the full bar is two steps longer than the filled one.
        EXPECT_FLOAT_EQ(label->_iFullExp->size().x, label->_startPos + label->_addPos * float(c.maxExp));
        EXPECT_FLOAT_EQ(label->_iExp->size().x, label->_startPos + label->_addPos * float(c.exp));
        // Experience falls from 4 to 2 between the last two cases, and that must not count as a
        // level-up.
        EXPECT_FALSE(label->_levelUpEff->activeSelf()) << c.supply;
    }
    EXPECT_FALSE(label->_oHP->activeSelf());
    // A plain planet has no flagship, so there is no unit to follow and its hit point part stays
    // hidden.
    EXPECT_EQ(label->_targetMover.get(), nullptr);

    // Experience back at 0 means a level-up: the effect plays and goes out again.
    planet->_currentExp = 0;
    label->UpdateUI(*planet);
    EXPECT_TRUE(label->_levelUpEff->activeSelf());
    // The extra 0.2 seconds keeps the check clear of the exact frame in which the effect ends.
    h.StepSeconds(UIPlanetInfo::kLevelUpEffectTime + 0.2f);
    EXPECT_FALSE(label->_levelUpEff->activeSelf());
}

TEST_F(Markers, PointBurstsTakeTheNextIdleSystemAndSkipWhenAllAreBusy) {
    auto planet = PlanetAt({3, 3}, GridType::Planet, 0);
    UIPlanetInfo* label = trails->MakePlanetTrail(user->GetGridInfo({3, 3})->_planetObj.get());
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < 2; ++i) {
        auto* obj = engine::SceneObject::Create("burst" + std::to_string(i), label->transform());
        obj->AddComponent<engine::RectTransform>();
        auto* ps = obj->AddComponent<engine::ParticleSystem>();
        // Without playing on its own, a system holds particles only when the label has started it.
        ps->playOnAwake = false;
        // A lifetime of 5 seconds keeps the first bursts alive through the whole loop, so both
        // systems are still busy at the third gain.
        ps->startLifetime = 5;
        obj->SetActive(false);
        label->_pointEarnPtc.emplace_back(ps);
        systems.push_back(ps);
    }
    planet->_maxExp = 5;
    for (int exp = 1; exp <= 3; ++exp) {
        planet->_currentExp = exp;
        label->UpdateUI(*planet);
    }
    EXPECT_EQ(systems[0]->particleCount(), 1);
    EXPECT_EQ(systems[1]->particleCount(), 1);  // the third gain found both busy
    auto* rect = systems[0]->GetComponent<engine::RectTransform>();
    // The bar has grown from 1 to 3 points since the first burst, so two steps of _addPos are
    // taken off its present width. This also shows that later gains did not move a system already
    // playing.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, label->_iExp->anchoredPosition.x + label->_iExp->size().x - 25 -
                                                  label->_addPos * 2);  // placed at the first gain's bar end
}

TEST_F(Markers, FlagshipPlanetMarkerShowsTheFlagshipsHitPoints) {
    GridMover* warden = Warden(0, {3, 3}, 300);
    auto planet = PlanetAt({3, 3}, GridType::PlanetWarden, 0);
    user->GetGridInfo({3, 3})->_unitInfo = warden;
    // The marker is requested for the flagship's own transform, not for the planet object that
    // PlanetAt placed.
    UIPlanetInfo* label = trails->MakePlanetTrail(warden->transform());
    planet->SetUIInfo(label);
    warden->SetUIWardin(label);
    EXPECT_EQ(label->_targetMover.get(), warden);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // name begins with the sprite.
    EXPECT_EQ(label->_tName->text.rfind("<sprite name=warden>", 0), 0u);
    EXPECT_TRUE(label->_oHP->activeSelf());
    EXPECT_EQ(label->_tHP.Text(), "<sprite name=warden>300");
    EXPECT_EQ(label->_tHP._text->color, (engine::Color{0.4f, 0.7f, 1, 1}));

    // 300 - 320 leaves -20, which the marker must show as 0.
    warden->GetDamage(320, nullptr, warden->transform()->position(), false);
    EXPECT_EQ(label->_tHP.Text(), "<sprite name=warden>0");

    // An opponent's flagship planet is coloured as the opponent's units.
    GridMover* foe = Warden(1, {5, 5}, 200);
    auto foePlanet = PlanetAt({5, 5}, GridType::PlanetWarden, 1);
    UIPlanetInfo* foeLabel = trails->MakePlanetTrail(foe->transform());
    foePlanet->SetUIInfo(foeLabel);
    // Here SetUIInfo alone links the label to the flagship; SetUIWardin is not called for this
    // one.
    EXPECT_EQ(foeLabel->_targetMover.get(), foe);
    EXPECT_EQ(foeLabel->_tHP._text->color, (engine::Color{1, 0.7f, 0.4f, 1}));
}

TEST_F(Markers, AFallenFlagshipsPlanetMarkerIsDestroyedNotPooled) {
    Warden(1, {0, 0}, 300);  // the side keeps another flagship, so it loses this team
    GridMover* warden = Warden(1, {3, 3}, 300);
    auto planet = PlanetAt({3, 3}, GridType::PlanetWarden, 1);
    UIPlanetInfo* label = trails->MakePlanetTrail(warden->transform());
    planet->SetUIInfo(label);
    warden->SetUIWardin(label);
    // A Ref turns false once its object is destroyed, which the check below needs; a plain pointer
    // could not show it.
    engine::Ref<engine::SceneObject> marker = label->sceneObject();
    GridMover* dealer = Unit(ShipType::Fighter, 0, {3, 1});
    warden->GetDamage(dealer);
    EXPECT_TRUE(h.log.Contains("풀파괴!!"));
    // The destruction is checked after a frame, since the object may last until the current one
    // ends.
    h.Step(1);
    EXPECT_FALSE(marker);
    trails->ClearAll();
    // ClearAll by itself keeps its entries, so an empty pool here means the destroyed marker was
    // taken out of the list.
    EXPECT_TRUE(trails->_planetPool.empty());
}
