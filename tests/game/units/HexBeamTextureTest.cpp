// The map beam's texture: one repeat per 100 units of drawn length, scrolling
// by the signed fractional part of speed x time.
#include <gtest/gtest.h>

#include "game/units/HexLaserBullet.h"

namespace gametest {
namespace {

using QXPackage::Vorlane::HexLaserBullet;

TEST(HexBeamTextureTest, TilingFollowsTheDrawnLength) {
    EXPECT_FLOAT_EQ(HexLaserBullet::BeamTextureScale(250).x, 2.5f);
    EXPECT_FLOAT_EQ(HexLaserBullet::BeamTextureScale(700).x, 7.0f);
    EXPECT_FLOAT_EQ(HexLaserBullet::BeamTextureScale(0).x, 0.0f);
    EXPECT_FLOAT_EQ(HexLaserBullet::BeamTextureScale(250).y, 1.0f);
}

TEST(HexBeamTextureTest, TheScrollKeepsTheSignOfSpeedTimesTime) {
    struct Case {
        float speed, now, offset;
    };
    for (Case c : {Case{-8, 0.3f, -0.4f}, Case{-8, 0.5f, 0.0f}, Case{-8, 0.05f, -0.4f},
                   Case{2.5f, 1.0f, 0.5f}, Case{0.25f, 3.0f, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " x " << c.now);
        glm::vec2 o = HexLaserBullet::BeamTextureOffset(c.speed, c.now);
        EXPECT_NEAR(o.x, c.offset, 1e-5f);
        EXPECT_FLOAT_EQ(o.y, 0.0f);
    }
}

}  // namespace
}  // namespace gametest
