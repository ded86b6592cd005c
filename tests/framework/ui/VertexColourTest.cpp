// Recolouring meshes by the alpha keys of their source's vertex colours: the
// renderer gets its own copy, only keyed vertices change, and every call starts
// again from the source's colours.
#include "framework/ui/MeshVertexColor.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "framework/ui/SkinMeshVertexColorDirect.h"

namespace {

using engine::Color;
using QXPackage::MeshColor;
using QXPackage::MeshVertexColor;

void ExpectColour(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

class VertexColour : public ::testing::Test {
protected:
    VertexColour() {
        source = std::make_shared<engine::Mesh>();
        // Keys 0.5 (hull), 0.44 (just inside 0.4's reach), 0.46 (between), 0.4 and 1 (untouched).
        for (float a : {0.5f, 0.44f, 0.46f, 0.4f, 1.0f}) {
            source->vertices.push_back({0, 0, 0});
            source->colors.push_back(Color{0.5f, 0.25f, 1.0f, a});
        }
        auto* o = engine::SceneObject::Create("Ship");
        renderer = o->AddComponent<engine::MeshRenderer>();
        renderer->mesh = source;
        recolour = o->AddComponent<MeshVertexColor>();
        recolour->target.meshFilter = renderer;
        recolour->target.mesh = source;
    }
    engine::testing::Harness h;
    std::shared_ptr<engine::Mesh> source;
    engine::MeshRenderer* renderer = nullptr;
    MeshVertexColor* recolour = nullptr;
};

TEST_F(VertexColour, TwoColoursMultiplyTheirKeysOnACopyAndLeaveTheSourceAlone) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    recolour->UpdateColor(red, blue);
    ASSERT_NE(renderer->mesh, source);
    const auto& c = renderer->mesh->colors;
    ExpectColour(c[0], {1.0f, 0, 0, 0.5f});  // 2 x 0.5 x 1, alpha 2 x 0.5 x 0.5
    ExpectColour(c[1], {0, 0, 2.0f, 2 * 0.44f * 0.4f});
    ExpectColour(c[2], {1.0f, 0, 0, 2 * 0.46f * 0.5f});  // 0.46 is within 0.05 of 0.5 (and not of 0.4)
    ExpectColour(c[3], {0, 0, 2.0f, 2 * 0.4f * 0.4f});
    ExpectColour(c[4], source->colors[4]);
    for (const Color& s : source->colors) ExpectColour(s, Color{0.5f, 0.25f, 1.0f, s.a});

    // Again with other colours: computed from the source again, on the same copy.
    auto copy = renderer->mesh;
    recolour->UpdateColor(Color{0, 1, 0, 1}, Color{1, 1, 1, 1});
    EXPECT_EQ(renderer->mesh, copy);
    ExpectColour(renderer->mesh->colors[0], {0, 0.5f, 0, 0.5f});
    ExpectColour(renderer->mesh->colors[3], {1.0f, 0.5f, 2.0f, 0.32f});
}

TEST_F(VertexColour, ReplacingRulesWriteTheColourWithTheKeyAsAlpha) {
    recolour->target.defaultColor = {MeshColor{1.0f, Color{0.2f, 0.3f, 0.4f, 0.0f}, 0}};
    recolour->UpdateMeshInEditor();
    ExpectColour(renderer->mesh->colors[4], {0.2f, 0.3f, 0.4f, 1.0f});  // the colour's own alpha unused
    ExpectColour(renderer->mesh->colors[0], source->colors[0]);
}

TEST_F(VertexColour, TheDirectToolBuildsANewMeshEachTime) {
    auto* o = engine::SceneObject::Create("Skinned");
    auto* skinned = o->AddComponent<engine::MeshRenderer>();
    skinned->mesh = source;
    auto* direct = o->AddComponent<QXPackage::SkinMeshVertexColorDirect>();
    direct->target.skinMesh = skinned;
    direct->target.mesh = source;
    direct->target.alpha = {0.4f};
    direct->target.color = {Color{0, 1, 0, 0}};
    direct->UpdateMeshInEditor();
    auto first = skinned->mesh;
    ASSERT_NE(first, source);
    ExpectColour(first->colors[3], {0, 1, 0, 0.4f});
    ExpectColour(first->colors[1], {0, 1, 0, 0.4f});
    ExpectColour(first->colors[0], source->colors[0]);
    direct->UpdateMeshInEditor();
    EXPECT_NE(skinned->mesh, first);
}

}  // namespace
