/*
 * Checks the shake from both sides: the offsets that Begin lays out in points(), and the value
 * that comes out as time passes. Most cases drive a ShakeStep directly through a plain vector; one
 * goes through Tweens::Shake and a camera. Begin must run before points() or Apply is used.
 */
#include "engine/tween/ShakeStep.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Stands in for the shaken object. The lambdas hold this, so the probe must outlive the step and
// stay in place.
struct Probe {
    glm::vec3 value{1, 2, 3};
    std::unique_ptr<ShakeStep> Make(float seconds, ShakeSettings s) {
        return std::make_unique<ShakeStep>([this] { return value; },
                                           [this](const glm::vec3& v) { value = v; }, seconds, s);
    }
};

TEST(ShakeStep, PointCountAmplitudeAndFade) {
    testing::Harness h;
    Probe p;
    auto step = p.Make(1.0f, {.amplitude = {2, 2, 2}, .frequency = 10, .randomness = 90, .fade = true});
    step->Begin();
    const auto& pts = step->points();
    ASSERT_EQ(pts.size(), 11u);
    EXPECT_EQ(pts.front(), glm::vec3(0));
    EXPECT_EQ(pts.back(), glm::vec3(0));
    // The fade is linear: point 1 has length 1.8, point 9 has 0.2.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        EXPECT_NEAR(glm::length(pts[i]), 2.0f * float(10 - i) / 10.0f, 1e-4f) << i;
}

TEST(ShakeStep, NoRandomnessSwingsStraightBackAndForthWithoutFade) {
    testing::Harness h;
    Probe p;
    auto step = p.Make(0.5f, {.amplitude = {1, 1, 1}, .frequency = 8, .randomness = 0, .fade = false});
    step->Begin();
    const auto& pts = step->points();
    // 0.5 s at 8 a second gives 4 swings, plus the starting point.
    ASSERT_EQ(pts.size(), 5u);
    // Starts at 2 because point 0 is the rest position and has no opposite.
    for (size_t i = 2; i + 1 < pts.size(); ++i) {
        EXPECT_NEAR(glm::length(pts[i] + pts[i - 1]), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(pts[i]), 1.0f, 1e-4f);
    }
}

TEST(ShakeStep, StillAxisStaysAndTheValueComesBack) {
    testing::Harness h;
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    Transform* t = cam->transform();
    t->setLocalPosition({5, 0, 0});
    auto tw = Tweens::Shake(cam, 1.0f, {.amplitude = {1, 1, 0}, .frequency = 10});
    bool moved = false;
    for (int i = 0; i < 9; ++i) {
        tw->Step(0.1f);
        EXPECT_FLOAT_EQ(t->localPosition().z, 0.0f);
        EXPECT_LE(glm::length(t->localPosition() - glm::vec3(5, 0, 0)), 1.0f + 1e-4f);
        moved = moved || t->localPosition() != glm::vec3(5, 0, 0);
    }
    // Without this, a shake that never moved would pass the limits above.
    EXPECT_TRUE(moved);
    tw->Step(0.1f);
    EXPECT_EQ(t->localPosition(), glm::vec3(5, 0, 0));
}

TEST(ShakeStep, SnappingRoundsToWholeNumbers) {
    testing::Harness h;
    Probe p;
    auto step = p.Make(1.0f, {.amplitude = {3, 3, 3}, .frequency = 10, .snapping = true});
    step->Begin();
    step->Apply(0.37f);
    EXPECT_EQ(p.value, glm::round(p.value));
}

}  // namespace
}  // namespace engine
