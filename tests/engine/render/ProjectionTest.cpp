// Cameras' world-to-screen and screen-to-ray agree with each other and with
// what the renderer draws: a point projected and cast back lands on itself,
// and a tap at a quad's drawn position picks that quad.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_render::RenderFixture;

struct CameraCase {
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec4 viewport;
};

class ProjectionTest : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(ProjectionTest, PointProjectedAndCastBackHitsItself) {
    const CameraCase& c = GetParam();
    camera->orthographic = c.orthographic;
    camera->transform()->setPosition(c.position);
    camera->transform()->setEulerAngles(c.euler);
    camera->viewport = c.viewport;
    for (glm::vec3 world : {glm::vec3(0), glm::vec3(1.5f, -0.5f, 2), glm::vec3(-2, 1, 4)}) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        // The ray passes through the point: the closest approach is zero.
        glm::vec3 to = world - ray.origin;
        glm::vec3 closest = ray.GetPoint(glm::dot(to, ray.direction));
        EXPECT_NEAR(glm::length(closest - world), 0, 1e-3f) << world.x << "," << world.y << "," << world.z;
        EXPECT_GT(screen.z, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, ProjectionTest,
                         ::testing::Values(CameraCase{false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                                           CameraCase{false, {0, 12, -8}, {50, 10, 0}, {0, 0, 1, 1}},
                                           CameraCase{true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                                           CameraCase{
                                               false, {3, 2, -10}, {5, -10, 0}, {0.5f, 0.25f, 0.5f, 0.5f}}));

// The quad a ray hits first, by intersecting it with each quad's plane.
std::optional<std::string> Pick(const engine::Ray& ray, const std::vector<engine::MeshRenderer*>& quads,
                                float half) {
    std::optional<std::string> best;
    float bestT = 1e9f;
    for (auto* q : quads) {
        glm::vec3 n = q->transform()->forward(), p = q->transform()->position();
        float d = glm::dot(ray.direction, n);
        if (std::fabs(d) < 1e-6f) continue;
        float t = glm::dot(p - ray.origin, n) / d;
        glm::vec3 local = q->transform()->InverseTransformPoint(ray.GetPoint(t));
        if (t > 0 && t < bestT && std::fabs(local.x) <= half && std::fabs(local.y) <= half) {
            bestT = t;
            best = q->sceneObject()->name();
        }
    }
    return best;
}

TEST_F(RenderFixture, TapAtADrawnQuadPicksThatQuad) {
    camera->transform()->setPosition({0, 8, -8});
    camera->transform()->setEulerAngles({45, 0, 0});
    std::vector<engine::MeshRenderer*> quads;
    const char* names[] = {"west", "centre", "east"};
    engine::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        auto* q = MakeQuad(names[i], {float(i - 1) * 3, 0, 0}, 2, colors[i]);
        q->transform()->setEulerAngles({90, 0, 0});  // lying flat, facing up
        quads.push_back(q);
    }
    h.Step();
    for (int i = 0; i < 3; ++i) {
        glm::vec3 s = camera->WorldToScreenPoint(quads[size_t(i)]->transform()->position());
        // The drawn pixel there has the quad's colour...
        auto px = Pixel(int(s.x), H - 1 - int(s.y));
        EXPECT_EQ(
            px, (testing_render::Px{int(colors[i].r * 255), int(colors[i].g * 255), int(colors[i].b * 255)}))
            << names[i];
        // ...and the ray through it picks the same quad.
        auto picked = Pick(camera->ScreenPointToRay(glm::vec2(s)), quads, 1);
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(*picked, names[i]);
    }
    EXPECT_FALSE(Pick(camera->ScreenPointToRay({2, 2}), quads, 1).has_value());
}

}  // namespace
