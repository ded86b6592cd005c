/*
 * Treats folders under "bundles" in the resource folder as asset bundles, whose files are loaded
 * by bare name. The fixture writes two such folders, and the cases open them at once, through a
 * request that finishes on the next step, or through scripted requests that wait for
 * FinishScripted. Scripted mode is static, so the fixture's destructor turns it off for later
 * cases.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/AssetBundleCreateRequest.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScopedResources.h"

namespace engine {
namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    AssetBundleTest() {
        res.Write("bundles/sounds/Click.json",
                  R"({"type": "engine.AudioClip", "name": "Click", "fields": {"length": 0.5}})");
        res.Write("bundles/ui/menus/MenuShop.json",
                  R"({"type": "engine.Template", "root": {"name": "MenuShop"}})");
    }
    ~AssetBundleTest() override { AssetBundleCreateRequest::SetScripted(false); }
    testing::Harness h;
    testing::ScopedResources res{h.dir() / "res"};
};

TEST_F(AssetBundleTest, LoadsFoldersAndTheirAssetsByName) {
    auto sounds = AssetBundle::LoadFromFile("sounds");
    ASSERT_TRUE(sounds);
    auto click = sounds->LoadAsset<AudioClip>("Click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length, 0.5f);
    EXPECT_FALSE(sounds->LoadAsset("Missing"));
    EXPECT_EQ(sounds->GetAllAssetNames(), std::vector<std::string>{"Click"});

    auto menus = AssetBundle::LoadFromFile("ui/menus");
    ASSERT_TRUE(menus);
    SceneObject* menu = menus->LoadAsset("MenuShop").AsTemplate();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name(), "MenuShop");
}

TEST_F(AssetBundleTest, MissingOrEscapingNamesLoadNothing) {
    // From the bundles folder, "../bundles/sounds" and "sounds/../ui/menus" both lead to folders
    // that exist, so they must be refused for the ".." itself and not as missing.
    for (const char* name : {"nothing", "", "../bundles/sounds", "/etc", "sounds/../ui/menus"}) {
        EXPECT_FALSE(AssetBundle::LoadFromFile(name)) << name;
    }
    EXPECT_TRUE(h.log.Contains("asset bundle 'nothing' not found"));
}

TEST_F(AssetBundleTest, UnloadWithObjectsForgetsTheLoadedTemplates) {
    auto menus = AssetBundle::LoadFromFile("ui/menus");
    LoadedObject menu = menus->LoadAsset("MenuShop");
    SceneObject* copy = Instantiate(menu.AsTemplate());
    menus->Unload(true);
    // The handle does not keep a template alive: it tests false after Unload(true), though nothing
    // here reset it.
    EXPECT_FALSE(menu);
    EXPECT_EQ(copy->name(), "MenuShop");  // copies stay
    EXPECT_FALSE(menus->LoadAsset("MenuShop"));
    EXPECT_TRUE(h.log.Contains("is unloaded"));

    auto sounds = AssetBundle::LoadFromFile("sounds");
    auto click = sounds->LoadAsset<AudioClip>("Click");
    sounds->Unload(false);
    // Unload(false) must leave what was already loaded usable.
    EXPECT_EQ(click->length, 0.5f);
}

TEST_F(AssetBundleTest, AsyncLoadFinishesTheNextFrame) {
    auto r = AssetBundle::LoadFromFileAsync("sounds");
    EXPECT_FALSE(r->isDone());
    h.Step();
    EXPECT_TRUE(r->isDone());
    EXPECT_TRUE(r->assetBundle());
    auto missing = AssetBundle::LoadFromFileAsync("nothing");
    h.Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->assetBundle());
}

TEST_F(AssetBundleTest, ScriptedLoadsFinishInTheOrderGiven) {
    AssetBundleCreateRequest::SetScripted(true);
    auto a = AssetBundle::LoadFromFileAsync("sounds");
    auto b = AssetBundle::LoadFromFileAsync("ui/menus");
    // An ordinary request would be done after one step, so three steps show that scripted ones
    // ignore time.
    h.Step(3);
    EXPECT_FALSE(a->isDone());
    EXPECT_EQ(AssetBundleCreateRequest::PendingScripted(), (std::vector<std::string>{"sounds", "ui/menus"}));
    EXPECT_TRUE(AssetBundleCreateRequest::FinishScripted("ui/menus"));
    EXPECT_TRUE(b->isDone());
    EXPECT_FALSE(a->isDone());
    // The first call took the name off the pending list, so there is nothing left to finish.
    EXPECT_FALSE(AssetBundleCreateRequest::FinishScripted("ui/menus"));
}

}  // namespace
}  // namespace engine
