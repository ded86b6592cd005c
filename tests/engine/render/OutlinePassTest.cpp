// The outline's two passes on the software device: the fill pushed out along
// texture set 3 shows as a ring around the model in its own colour, the mask
// keeps the model itself in front, "_OutlineWidth" 0 leaves no ring, and
// "_ZTest" 4 hides the ring behind what stands in front while 8 draws it over.
// Also: each material of a renderer draws its own sub-mesh.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using testing_render::Px;
using testing_render::RenderFixture;

// A cube of side 2 with three vertices per corner (one per face), faces wound
// as the renderer's front faces, and texture set 3 holding each corner's
// averaged (smoothed) normal.
std::shared_ptr<engine::Mesh> SplitCube() {
    auto m = std::make_shared<engine::Mesh>();
    const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& n : normals) {
        glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::vec3 u = glm::cross(n, v);
        auto base = int32_t(m->vertices.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
            glm::vec3 p = n + u * c.x + v * c.y;
            m->vertices.push_back(p);
            m->normals.push_back(n);
            m->uv3.push_back(glm::normalize(p));
        }
        for (int k : {0, 1, 2, 0, 2, 3}) m->triangles.push_back(base + k);
    }
    return m;
}

std::shared_ptr<engine::Material> Pass(const std::string& shader, float width, float zTest) {
    auto m = std::make_shared<engine::Material>();
    m->shader = shader;
    m->SetColor("_OutlineColor", {0, 1, 0, 1});
    m->SetFloat("_OutlineWidth", width);
    m->SetFloat("_ZTest", zTest);
    return m;
}

class OutlinePass : public RenderFixture {
protected:
    engine::MeshRenderer* Cube(float width, float fillZTest) {
        auto* r = engine::SceneObject::Create("cube")->AddComponent<engine::MeshRenderer>();
        r->mesh = SplitCube();
        auto red = std::make_shared<engine::Material>();
        red->color = {1, 0, 0, 1};
        red->shader = "Unlit";
        r->materials = {red, Pass("OutlineMask", 0, 4), Pass("OutlineFill", width, fillZTest)};
        return r;
    }
    // The device pixel of a world point.
    Px At(glm::vec3 world) {
        auto s = camera->WorldToScreenPoint(world);
        return Pixel(int(s.x), H - 1 - int(s.y));
    }
};

TEST_F(OutlinePass, TheFillShowsAsARingAndTheMaskKeepsTheModelInFront) {
    Cube(60, 8);
    h.Step();
    EXPECT_EQ(At({0, 0, -1}), Rgb(255, 0, 0));
    EXPECT_EQ(At({1.2f, 0, -1}), Rgb(0, 255, 0));  // just outside the silhouette
    EXPECT_EQ(At({4, 0, -1}), Background());
}

TEST_F(OutlinePass, WidthZeroLeavesNoRing) {
    Cube(0, 8);
    h.Step();
    EXPECT_EQ(At({0, 0, -1}), Rgb(255, 0, 0));
    EXPECT_EQ(At({1.2f, 0, -1}), Background());
}

TEST_F(OutlinePass, DepthTestOfTheFillDecidesWhetherItShowsOverWhatStandsInFront) {
    // Without a stencil the fill drawn over everything also covers the part of the
    // model that the card hides (the mask draws the model again only where it is seen).
    struct Case {
        float zTest;
        Px ringBehindTheOccluder, modelBehindTheOccluder;
    };
    for (const Case& c : {Case{8, Rgb(0, 255, 0), Rgb(0, 255, 0)}, Case{4, Rgb(0, 0, 255), Rgb(0, 0, 255)}}) {
        auto* cube = Cube(60, c.zTest);
        // A blue card in front of the cube's right edge and of its ring there.
        auto* card = MakeQuad("card", {1.0f, 0, -3}, 1.2f, Color{0, 0, 1, 1});
        h.Step();
        EXPECT_EQ(At({1.2f, 0, -1}), c.ringBehindTheOccluder) << "_ZTest " << c.zTest;
        // Where the card covers the cube itself, the mask never draws the cube over the card.
        EXPECT_EQ(At({0.8f, 0, -1}), c.modelBehindTheOccluder) << "_ZTest " << c.zTest;
        EXPECT_EQ(At({0, 0, -1}), Rgb(255, 0, 0));
        engine::DestroyImmediate(cube->sceneObject());
        engine::DestroyImmediate(card->sceneObject());
    }
}

TEST_F(OutlinePass, EachMaterialDrawsItsOwnSubMesh) {
    auto* r = engine::SceneObject::Create("two")->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0},
                   {0, -1, 0},  {0, 1, 0},  {2, 1, 0}, {2, -1, 0}};
    m->SetSubMeshes({{0, 1, 2, 0, 2, 3}, {4, 5, 6, 4, 6, 7}});
    r->mesh = m;
    auto red = std::make_shared<engine::Material>(), blue = std::make_shared<engine::Material>();
    red->shader = blue->shader = "Unlit";
    red->color = {1, 0, 0, 1};
    blue->color = {0, 0, 1, 1};
    r->materials = {red, blue};
    h.Step();
    EXPECT_EQ(At({-1, 0, 0}), Rgb(255, 0, 0));
    EXPECT_EQ(At({1, 0, 0}), Rgb(0, 0, 255));
    // One material for two sub-meshes: only the first is drawn.
    r->materials = {red};
    h.Step();
    EXPECT_EQ(At({1, 0, 0}), Background());
}

}  // namespace
