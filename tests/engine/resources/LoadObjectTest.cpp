/*
 * Loads resources by path into a LoadedObject, which holds either an asset or a template, so
 * callers need not know which kind a path has. The cases then follow the cache through Unload and
 * UnloadUnusedAssets: a held asset outlives its cache entry, while a template does not. Requests
 * made asynchronously finish on the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScopedResources.h"

namespace engine {
namespace {

class LoadObjectTest : public ::testing::Test {
protected:
    LoadObjectTest() {
        res.Write("Icons/Star.json", R"({"type": "engine.Sprite", "name": "Star"})");
        res.Write("Menu/Popup.json", R"({"type": "engine.Template", "root": {"name": "Popup"}})");
        res.Write("Notes/readme.txt", "plain text");
    }
    testing::Harness h;
    testing::ScopedResources res{h.dir() / "res"};
};

TEST_F(LoadObjectTest, AssetsTemplatesAndTypeFilter) {
    LoadedObject star = Resources::LoadObject("Icons/Star");
    ASSERT_TRUE(star.AsAsset<Sprite>());
    EXPECT_FALSE(star.AsTemplate());
    EXPECT_FALSE(Resources::LoadObject("Icons/Star", "engine.Material"));
    EXPECT_TRUE(Resources::LoadObject("Icons/Star", "engine.Sprite"));

    LoadedObject popup = Resources::LoadObject("Menu/Popup");
    ASSERT_TRUE(popup.AsTemplate());
    // Both calls hand out the one cached template, not a copy each.
    EXPECT_EQ(popup.get(), Resources::LoadTemplate("Menu/Popup"));
    EXPECT_FALSE(Resources::LoadObject("Menu/Popup", "engine.Sprite"));

    EXPECT_FALSE(Resources::LoadObject("Notes/readme"));
    EXPECT_FALSE(Resources::LoadObject("Nowhere/Nothing"));
    // A wrong type, a plain text file and a missing path are ordinary misses: the result is empty
    // and no error is logged.
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(LoadObjectTest, UnloadDropsTheCachedCopy) {
    LoadedObject popup = Resources::LoadObject("Menu/Popup");
    LoadedObject star = Resources::LoadObject("Icons/Star");
    Resources::Unload("Menu/Popup");
    Resources::Unload("Icons/Star");
    EXPECT_FALSE(popup);
    EXPECT_TRUE(star);  // held here
    // star still keeps the old copy alive, so a new one cannot take its address, and unequal
    // pointers prove a fresh load.
    EXPECT_NE(Resources::LoadObject("Icons/Star").get(), star.get());
    EXPECT_TRUE(Resources::LoadObject("Menu/Popup"));
}

TEST_F(LoadObjectTest, UnloadUnusedKeepsWhatIsHeld) {
    LoadedObject star = Resources::LoadObject("Icons/Star");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadObject("Icons/Star").get(), star.get());
}

TEST_F(LoadObjectTest, AsyncRequestFinishesTheNextFrame) {
    auto r = Resources::LoadObjectAsync("Icons/Star");
    EXPECT_FALSE(r->isDone());
    EXPECT_FLOAT_EQ(r->progress(), 0);
    h.Step();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->asset().AsAsset<Sprite>());
}

}  // namespace
}  // namespace engine
