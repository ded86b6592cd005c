// A generated planet mesh and a generated icon drawn by the software backend.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/SpriteAssetLibrary.h"
#include "engine/text/TextSettings.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_render::RenderFixture;

TEST_F(RenderFixture, GeneratedPlanetAndIconDraw) {
    engine::Resources::ClearCache();
    engine::TextSettings::Reload();
    engine::SpriteAssetLibrary::Clear();

    // The planet, two units across, in its own vertex colours on the left.
    auto* planet = MakeQuad("planet", {-3, 0, 0}, 1, {1, 1, 1, 1}, "VertexColor");
    planet->mesh = engine::Resources::Load<engine::Mesh>("Meshes/Planets/Planet");
    ASSERT_TRUE(planet->mesh);
    planet->transform()->setLocalScale({1.6f, 1.6f, 1.6f});

    // The star icon, one unit across, on the right.
    auto icons = engine::SpriteAssetLibrary::Find("icons");
    ASSERT_TRUE(icons);
    auto* icon = engine::SceneObject::Create("icon")->AddComponent<engine::SpriteRenderer>();
    icon->sprite = icons->GetSprite("star");
    ASSERT_TRUE(icon->sprite);
    icon->transform()->setPosition({3, 0, 0});
    icon->transform()->setLocalScale({2, 2, 2});
    h.Step();

    auto at = [&](glm::vec3 world) {
        auto s = camera->WorldToScreenPoint(world);
        return Pixel(int(s.x), H - 1 - int(s.y));
    };
    // The planet's middle is sea or land (blue or green beats red), never the background.
    auto p = at({-3, 0, 0});
    EXPECT_NE(p, Background());
    EXPECT_GT(std::max(p[1], p[2]), p[0]);
    EXPECT_EQ(at({-3, 1.4f, 0}), Background());  // just above its top
    // The star's middle is gold; beside the star's arms the background shows.
    auto s = at({3, 0.05f, 0});
    EXPECT_GT(s[0], 200);
    EXPECT_GT(s[1], 150);
    EXPECT_LT(s[2], 150);
    EXPECT_EQ(at({3.95f, 0.95f, 0}), Background());
}

}  // namespace
