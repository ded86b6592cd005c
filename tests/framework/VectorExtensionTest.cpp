// Angles of directions, random spreads and curve presets.
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/FloatExtension.h"
#include "framework/IntExtension.h"
#include "framework/Vector2Extension.h"

namespace {

using namespace QXPackage;

// A direction in the plane with the angle expected for it, shared by the 2D, 3D and XZ forms.
struct AngleCase {
    glm::vec2 dir;
    float degrees;
};

// Straight down is the case to watch: it gives -90, not 270, so the jump in the angle lies there
// and not at 180 as with atan2.
TEST(VectorExtension, AngleRunsFromMinus90To270) {
    for (auto c :
         {AngleCase{{1, 0}, 0}, AngleCase{{0, 1}, 90}, AngleCase{{-1, 0}, 180}, AngleCase{{0, -1}, -90}}) {
        EXPECT_NEAR(Vector2Extension::Angle(c.dir), c.degrees, 1e-3f) << c.dir.x << "," << c.dir.y;
        // The z of 5 must have no effect here. The XZ form below reads z as the second axis
        // instead and ignores the y of 7.
        EXPECT_NEAR(Vector3Extension::Angle(glm::vec3(c.dir, 5)), c.degrees, 1e-3f);
        EXPECT_NEAR(Vector3Extension::AngleXZ(glm::vec3(c.dir.x, 7, c.dir.y)), c.degrees, 1e-3f);
    }
}

TEST(VectorExtension, RandomValuesStayInTheirRanges) {
    engine::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(FloatExtension::IsWithin(FloatExtension::PickRandomSpread(2), -2, 2));
        // The pair is a start and a count, not two bounds: {10, 3} allows 10, 11 and 12.
        int r = IntExtension::PickOne({10, 3});
        EXPECT_TRUE(r >= 10 && r < 13);
        int p = IntExtension::PickRand(4);
        EXPECT_TRUE(p >= 0 && p < 4);
        // Each component is spread by its own amount, so the 0 in y must give exactly 0 while z
        // ranges from -3 to 3.
        glm::vec3 v = Vector3Extension::PickRandomSpread({1, 0, 3});
        EXPECT_EQ(v.y, 0);
        EXPECT_LE(std::abs(v.z), 3);
    }
    // The argument is a chance in percent. Only its two ends are certain, so only they can be
    // tested with a single call.
    EXPECT_FALSE(IntExtension::ToCoinFlipping(0));
    EXPECT_TRUE(IntExtension::ToCoinFlipping(100));
}

TEST(VectorExtension, PickOneOrDefaultOutsideTheList) {
    std::vector<int> list{4, 5};
    EXPECT_EQ(IntExtension::PickOneOrDefault(1, list), 5);
    // Index 2 is one past the end. Both this and a negative index give 0 instead of throwing,
    // which cannot be told from a stored 0.
    EXPECT_EQ(IntExtension::PickOneOrDefault(2, list), 0);
    EXPECT_EQ(IntExtension::PickOneOrDefault(-1, list), 0);
}

TEST(AnimationCurveExtension, PresetsRiseFallAndLoop) {
    engine::AnimationCurve c;
    AnimationCurveExtension::PresetCurve(c, 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1);
    // Time 1.5 is half a round past the end and repeats the peak at 0.5.
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 1);  // loops after the end
    // The same curve object is reused, so the new preset must replace the old keys and not add to
    // them.
    AnimationCurveExtension::PresetCurve(c, 2);
    EXPECT_NEAR(c.Evaluate(0), 0.5f, 1e-5f);
    engine::AnimationCurve kept({{0, 3, 0, 0}});
    // There is no preset 9, so the single key stays, yet the wrap mode is still set to Loop.
    AnimationCurveExtension::PresetCurve(kept, 9);
    EXPECT_EQ(kept.length(), 1);
    EXPECT_EQ(kept.postWrapMode, engine::WrapMode::Loop);
}

}  // namespace

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/testing/Harness.h"
#include "framework/AnimatorExtension.h"

TEST(AnimatorExtension, HasParameterMatchesTheExactName) {
    engine::testing::Harness h;
    auto* a = engine::SceneObject::Create("a")->AddComponent<engine::Animator>();
    engine::AnimatorParameter p;
    p.name = "Pressed";
    a->parameters.push_back(p);
    EXPECT_TRUE(QXPackage::AnimatorExtension::HasParameter(a, "Pressed"));
    // The name must match in case as well, and the null animator below gives false instead of
    // failing.
    EXPECT_FALSE(QXPackage::AnimatorExtension::HasParameter(a, "pressed"));
    EXPECT_FALSE(QXPackage::AnimatorExtension::HasParameter(nullptr, "Pressed"));
}
