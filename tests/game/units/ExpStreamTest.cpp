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
#include "game/screens/battle/MenuCamControl.h"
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
    std::vector<uint8_t> Pixels() {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        return px;
    }
    // Pixels the UI camera changes in this frame: the frame drawn again without it.
    int StreamPixels(PtcExp* streams) {
        engine::Renderer::RenderFrame();
        const auto with = Pixels();
        streams->_uiCam->setEnabled(false);
        engine::Renderer::RenderFrame();
        const auto without = Pixels();
        streams->_uiCam->setEnabled(true);
        int n = 0;
        for (size_t i = 0; i + 3 < with.size() && i + 3 < without.size(); i += 4)
            n += std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                     std::abs(with[i + 2] - without[i + 2]) >
                 60;
        return n;
    }
    // How far, in pixels, a stream's end shows from the world object it stands for.
    static float Miss(PtcExp* streams, engine::RectTransform* end, engine::Transform* object) {
        glm::vec3 drawn = streams->_uiCam->WorldToScreenPoint(end->transform()->position());
        glm::vec3 wanted = engine::Camera::main()->WorldToScreenPoint(object->position());
        return glm::length(glm::vec2(drawn) - glm::vec2(wanted));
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
    if (const char* out = std::getenv("VORLANE_DOCS_OUT")) {
        EXPECT_TRUE(engine::Screenshot::SavePng(device, out));
    }
    EXPECT_GT(StreamPixels(streams), 10 * std::min(exp, 11)) << "the stream is drawn over the map";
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

// The frame's camera moves (a glide is a tween, run after the updates) must be
// in the stream's ends before they are drawn, or they trail the map by a frame.
TEST_F(ExpStream, TheStreamsEndsStayOnTheBuildingAndPlanetDuringACameraGlide) {
    PtcExp* streams = PtcExp::Instance();
    ASSERT_NE(streams, nullptr);
    auto* cam = MenuCamControl::Instance();
    ASSERT_NE(cam, nullptr);
    Point cell;
    BuildingType type = BuildingType::None;
    ASSERT_TRUE(FindBuildCell(cell, type));
    ASSERT_TRUE(BuildingPoolManager::Instance()->CreateBuilding(type, cell));
    PtcAttractPair& stream = streams->_pools[size_t(streams->_index)];
    ASSERT_TRUE(stream._source && stream._target);
    ASSERT_NE(engine::Camera::main(), nullptr);

    // Glide away from the new building, a few cells over.
    cam->FocusCamToPoint(Point{cell.x + 4, cell.y + 3});
    glm::vec3 camStart = cam->_aCam->position();
    float moved = 0, worst = 0;
    for (int i = 0; i < 24 && stream._duration > 0; ++i) {
        h.Step();
        moved = std::max(moved, glm::length(cam->_aCam->position() - camStart));
        worst = std::max({worst, Miss(streams, stream._ptcSource.get(), stream._source.get()),
                          Miss(streams, stream._aEndPtc.get(), stream._target.get())});
    }
    EXPECT_GT(moved, 1.0f) << "the camera glides while the stream runs";
    EXPECT_LT(worst, 1.0f) << "pixels between a stream's end and its object";
}

}  // namespace
