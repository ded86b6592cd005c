// Sprites ordered by depth: the layer follows the side of the reference depth,
// the orders run from a base set by the depth; the authoring pass sorts far to near.
#include "framework/ui/SpriteOrder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/PrefQXPackage.h"

namespace {

using QXPackage::PrefQXPackage;
using QXPackage::SpriteOrder;

// Puts settings of the test's own in place of the shipped ones.
struct PrefSlot : PrefQXPackage {
    // Reaches the base's SetInstance; null takes the test's settings out again.
    static void Use(std::shared_ptr<PrefQXPackage> pref) { SetInstance(std::move(pref)); }
};

class SpriteOrderTest : public ::testing::Test {
protected:
    SpriteOrderTest() {
        auto pref = std::make_shared<PrefQXPackage>();
        pref->_spriteOrderZ = 2.0f;
        pref->_spriteOrderBehindName = "Behind";
        pref->_spriteOrderFrontName = "Front";
        PrefSlot::Use(pref);
        root = engine::SceneObject::Create("Planet");
        root->SetActive(false);
        // Deliberately not in depth order: far to near is index 1, 2, 0, so an unsorted grab would
        // be noticed.
        for (float z : {-0.5f, 0.5f, 0.0f}) {
            auto* s = engine::SceneObject::Create("s", root->transform());
            s->transform()->setLocalPosition({0, 0, z});
            sprites.push_back(s->AddComponent<engine::SpriteRenderer>());
        }
        order = root->AddComponent<SpriteOrder>();
    }
    ~SpriteOrderTest() override { PrefSlot::Use(nullptr); }

    engine::testing::Harness h;
    engine::SceneObject* root = nullptr;
    std::vector<engine::SpriteRenderer*> sprites;
    SpriteOrder* order = nullptr;
};

TEST_F(SpriteOrderTest, TheLayerAndBaseFollowTheDepthAgainstTheReference) {
    root->SetActive(true);
    order->GrabSprite();
    ASSERT_EQ(order->_sprites.size(), 3u);
    EXPECT_EQ(order->_sprites[0].get(), sprites[1]);  // far (z 0.5) first
    EXPECT_EQ(order->_sprites[1].get(), sprites[2]);
    EXPECT_EQ(order->_sprites[2].get(), sprites[0]);
    // Deeper than 2 means Behind, otherwise Front, and the base is (2 - z) * 10000, rounded. 2.01
    // gives -100 and 1.5 gives 5000. 2.00004 gives -0.4, which rounds to 0 while the layer is
    // still Behind, since the layer is chosen from the depth and not from the base.
    struct Case {
        float z;
        const char* layer;
        int base;
    } cases[] = {{2.01f, "Behind", -100}, {2.0f, "Front", 0}, {1.5f, "Front", 5000}, {2.00004f, "Behind", 0}};
    for (auto& c : cases) {
        root->transform()->setPosition({0, 0, c.z});
        // The order is applied on enabling, so the root is switched off and on after each move.
        root->SetActive(false);
        root->SetActive(true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(order->_sprites[size_t(i)]->sortingLayer, c.layer) << c.z;
            EXPECT_EQ(order->_sprites[size_t(i)]->sortingOrder, c.base + i) << c.z;
        }
    }
}

TEST_F(SpriteOrderTest, GrabbingSkipsHiddenSpritesAndTheTestOrderIgnoresTheReference) {
    sprites[2]->sceneObject()->SetActive(false);
    root->SetActive(true);
    order->GrabSprite();
    ASSERT_EQ(order->_sprites.size(), 2u);
    // With the reference left out the base is -0.01 * 10000 = -100; measured against 2 it would be
    // 19900.
    root->transform()->setPosition({0, 0, 0.01f});
    // A marker that OrderTest must leave alone, since it sets orders and not layers.
    for (auto& s : order->_sprites) s->sortingLayer = "Keep";
    order->OrderTest();
    EXPECT_EQ(order->_sprites[0]->sortingOrder, -100);
    EXPECT_EQ(order->_sprites[1]->sortingOrder, -99);
    EXPECT_EQ(order->_sprites[0]->sortingLayer, "Keep");
}

}  // namespace
