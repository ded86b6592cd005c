// The experience stream of the Game scene: a new building sends its experience
// over the map to its planet as gold particles that the UI camera draws, one a
// frame, with an arrival flash on the planet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "game/data/GridData.h"
#include "game/screens/BattleScreenFixture.h"
#include "game/units/PtcExp.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/MakeWorldHexa.h"

namespace {

using namespace QXPackage::Vorlane;

class ExpStream : public battlescreen::BattleScreen {
protected:
    void TearDown() override {
        engine::Renderer::SetDevice(nullptr);
        BattleScreen::TearDown();
    }
    // A free cell of the player's territory, next to a planet, with a building offered.
    bool FindBuildCell(Point& found, BuildingType& type) {
        auto* world = MakeWorldHexa::Instance();
        for (auto& [point, cell] : user->GetGridDataDic()) {
            if (!cell || cell->_teamID != 0 || cell->_buildingType != BuildingType::None ||
                cell->CheckInPlanet() || cell->_unitInfo)
                continue;
            auto offered = world->GetBuildList(point);
            if (offered.empty()) continue;
            found = point;
            type = offered[0];
            return true;
        }
        return false;
    }
    // Gold stream pixels.
    int GoldPixels() {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        int n = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4) n += px[i] > 220 && px[i + 1] > 180 && px[i + 2] < 170;
        return n;
    }
    engine::SoftwareDevice device{1280, 720};
};

TEST_F(ExpStream, ANewBuildingStreamsGoldToItsPlanetOnScreen) {
    PtcExp* streams = PtcExp::Instance();
    ASSERT_NE(streams, nullptr) << "the Game scene carries the stream rig";
    ASSERT_EQ(streams->_pools.size(), 4u);
    for (auto& pair : streams->_pools) {
        ASSERT_TRUE(pair._ptc && pair._endPtc && pair._ptcSource && pair._targetAttact && pair._aEndPtc);
        EXPECT_LE(pair._duration, 0) << "every stream starts free";
    }
    engine::Renderer::SetDevice(&device);
    Point cell;
    BuildingType type = BuildingType::None;
    ASSERT_TRUE(FindBuildCell(cell, type));
    ASSERT_TRUE(BuildingPoolManager::Instance()->CreateBuilding(type, cell));
    PtcAttractPair& stream = streams->_pools[size_t(streams->_index)];
    ASSERT_GT(stream._duration, 0);
    ASSERT_TRUE(stream._source && stream._target);

    const int exp = stream._emitRemain;
    ASSERT_GT(exp, 0);

    // One particle a frame from the stream's second frame, each landing 0.55 s after it left.
    int most = 0;
    for (int i = 0; i < 12; ++i) {
        h.Step();
        most = std::max(most, stream._ptc->particleCount());
    }
    EXPECT_EQ(most, std::min(exp, 11));
    EXPECT_EQ(stream._endPtc->particleCount(), 0) << "none has arrived yet";
    const int drawn = GoldPixels();
    if (const char* out = std::getenv("VORLANE_DOCS_OUT"))
        EXPECT_TRUE(engine::Screenshot::SavePng(device, out));
    // The next frame without the UI camera: the stream is what it draws.
    streams->_uiCam->setEnabled(false);
    h.Step();
    EXPECT_GT(drawn - GoldPixels(), 60 * std::min(exp, 11)) << "the stream is drawn over the map";
    streams->_uiCam->setEnabled(true);
    int flashes = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        flashes = std::max(flashes, stream._endPtc->particleCount());
    }
    EXPECT_GT(flashes, 0) << "arrivals flash on the planet";

    h.StepSeconds(1.5f);
    EXPECT_LE(stream._duration, 0) << "free again after its second";
    EXPECT_EQ(stream._ptc->particleCount(), 0) << "every particle has landed";
}

}  // namespace
