// The shipped scene "Game" with its pools' templates: a tapped unit of the
// player shows its move area with markers made from the generated templates,
// and its marker shows the selection frame until the selection is released;
// the effect pool's effects play, put themselves back when done and play again
// when reused; every projectile template carries its flight component.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/units/HexLaserBullet.h"
#include "game/units/HexMissileBullet.h"
#include "game/units/HexPulseBullet.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"
#include "tests/game/WholeGameDriver.h"

namespace {

using namespace QXPackage::Vorlane;
using wholegame::WholeGame;

// Plays the whole game up to the player's turn and then inspects the live pools and templates
// instead of hand-built ones. The start uses a fixed mode and seed. The tests drive the game's
// shared managers directly, and where something must play out over time they step frames by hand.
// Since those managers are process-wide state, TearDown clears it so that the next test starts
// afresh.
class MapPieces : public ::testing::Test {
protected:
    void SetUp() override {
        wholegame::GameSetup setup;
        setup.mode = 1;
        setup.seed = 7;
        ASSERT_TRUE(game.Start(setup));
        // Gives up after 60 * 120 = 7200 frames, so a start that never reaches the player's turn
        // fails at the assert below instead of hanging.
        for (int i = 0; i < 60 * 120 && WholeGame::Active() != "PlayerTurn"; ++i)
            engine::Runtime::Get().Frame(WholeGame::kFrame);
        ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
    }
    void TearDown() override { wholegame::ClearProcessState(); }

    // Takes the first unit of team 0 that can still act, else the first entry of _myWarden. Null
    // when there is neither, so callers assert before using it.
    static GridMover* FirstOwnShip() {
        auto game = UserData::Instance->GetPlayData();
        for (auto& u : game->GetTeam(0)->_unitList)
            if (u && u->IsActionable()) return u.get();
        return GameController::_myWarden.empty() ? nullptr : GameController::_myWarden[0].get();
    }
    // The drawn mesh of a pooled marker or effect, or null.
    static const engine::Mesh* ModelMesh(engine::SceneObject* obj) {
        // A missing object, "model" child or renderer each falls through to null, so a caller's
        // one null check covers them all.
        auto* model = obj ? obj->transform()->Find("model") : nullptr;
        auto* renderer = model ? model->sceneObject()->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->mesh.get() : nullptr;
    }

    // Declared before the game, so it is constructed first and destroyed last.
    engine::testing::Harness h;
    WholeGame game;
};

TEST_F(MapPieces, ATappedShipShowsItsMoveAreaAndSelectionFrame) {
    GridMover* ship = FirstOwnShip();
    ASSERT_NE(ship, nullptr);
    auto* grid = CheckHexaGrid::Instance();
    auto* way = WayPoolManager::Instance();
    ASSERT_TRUE(grid && way);
    // Selects through the ship's cell, as a tap on the map would, not by handing over the ship.
    grid->SelectGridNeed(ship->_currentGrid);
    ASSERT_TRUE(way->IsShowFootfall());
    int shown = 0;
    for (auto* list : {&way->_footfallList, &way->_conquestList}) {
        for (auto& marker : *list) {
            ASSERT_TRUE(marker);
            // Idle markers stay in the lists between uses; only the active ones belong to this
            // move area.
            if (!marker->activeSelf()) continue;
            ++shown;
            const engine::Mesh* mesh = ModelMesh(marker.get());
            ASSERT_NE(mesh, nullptr) << marker->name();
            EXPECT_FALSE(mesh->triangles.empty()) << marker->name();
            EXPECT_TRUE(marker->name() == "mk_Footfall" || marker->name() == "mk_FootfallConquest")
                << marker->name();
        }
    }
    // With every marker idle the loop above would check nothing and still pass.
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(ship->_uiInfo && ship->_uiInfo->_iSelect);
    EXPECT_TRUE(ship->_uiInfo->_iSelect->enabled());

    // Selecting null releases the ship, which must take down both the markers and the frame.
    GameController::Instance()->SelectGridMover(nullptr);
    EXPECT_FALSE(way->IsShowFootfall());
    for (auto& marker : way->_footfallList) EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(ship->_uiInfo->_iSelect->enabled());
}

TEST_F(MapPieces, EffectsPlayPutThemselvesBackAndPlayAgainWhenReused) {
    auto* ptc = PtcPoolManager::Instance();
    ASSERT_NE(ptc, nullptr);
    GridMover* ship = FirstOwnShip();
    ASSERT_NE(ship, nullptr);
    Point cell = ship->_currentGrid;  // the player's own cell is never hidden
    ptc->Build(cell);
    auto* templ = pool::LoadTemplate(ptc->_build);
    ASSERT_NE(templ, nullptr);
    // The pool is keyed by the template's instance id. Held by reference, so the size check after
    // the second Build sees the same list.
    auto& list = PtcPoolManager::_pool[templ->instanceId()];
    ASSERT_EQ(list.size(), 1u);
    engine::SceneObject* effect = list[0].get();
    auto* ps = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->isPlaying());
    // 180 frames for the effect to finish and switch itself off; nothing here returns it by hand.
    for (int i = 0; i < 60 * 3; ++i) engine::Runtime::Get().Frame(WholeGame::kFrame);
    EXPECT_FALSE(effect->activeSelf()) << "a finished effect goes back to its pool";
    ptc->Build(cell);
    ASSERT_EQ(list.size(), 1u) << "the idle effect is reused";
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(ps->isPlaying());
    // No frame runs between the second Build and this check, so exactly 0 shows the effect was
    // restarted, not resumed where it had stopped.
    EXPECT_EQ(ps->time(), 0);
}

TEST_F(MapPieces, ProjectileTemplatesCarryTheirFlightAndLooks) {
    auto* ptc = PtcPoolManager::Instance();
    ASSERT_NE(ptc, nullptr);
    for (const std::string& path : {ptc->_bulletPulse, ptc->_bulletMissile}) {
        auto* templ = pool::LoadTemplate(path);
        ASSERT_NE(templ, nullptr) << path;
        // Either flight component will do; which of the two paths carries which is not checked.
        EXPECT_TRUE(templ->GetComponent<HexPulseBullet>() || templ->GetComponent<HexMissileBullet>()) << path;
        EXPECT_NE(ModelMesh(templ), nullptr) << path;
    }
    // Beams are checked by the parts they refer to, ribbon and explosion, not by a "model" mesh as
    // above.
    for (const std::string& path : {ptc->_bulletLaser, ptc->_bulletLowInferno, ptc->_bulletInferno}) {
        auto* templ = pool::LoadTemplate(path);
        ASSERT_NE(templ, nullptr) << path;
        auto* beam = templ->GetComponent<HexLaserBullet>();
        ASSERT_NE(beam, nullptr) << path;
        EXPECT_TRUE(beam->laserBullet) << path << ": the beam's ribbon is bound";
        EXPECT_TRUE(beam->explosionPtc) << path;
    }
}

}  // namespace
