// The bundle sample over the framework's bundle manager and the shipped bundle
// "sample/atlas": its atlas answers to both spellings the samples use.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/AssetBundle.h"
#include "engine/testing/Harness.h"
#include "framework/AssetBundleManager.h"
#include "samples/sample/SampleMenuABManagerSprite.h"
#include "samples/sample/SampleMenuABundleSprite.h"

namespace {

using QXPackage::AssetBundleManager;
using QXPackage::Sample::SampleMenuABManagerSprite;

// The fixture sets up the manager and a sample with one label and one picture, but loads no
// bundle: each test starts from "NO ASSET BUNDLE" and chooses its own way of loading.
class SampleBundles : public ::testing::Test {
protected:
    SampleBundles() {
        AssetBundleManager::Init();
        auto* o = engine::SceneObject::Create("Bundles");
        label = engine::SceneObject::Create("State", o->transform())->AddComponent<engine::Text>();
        picture = engine::SceneObject::Create("Img", o->transform())->AddComponent<engine::Image>();
        sample = o->AddComponent<SampleMenuABManagerSprite>();
        sample->stateText = label;
        // The two lists go together by index: button 0 puts the sprite "ship-sample" into the
        // first picture.
        sample->img = {picture};
        sample->sprName = {"ship-sample"};
        // The first frame comes only after the fields are set, so the sample finds its label when
        // it writes its state.
        h.Step();
    }
    engine::testing::Harness h;
    engine::Text* label = nullptr;
    engine::Image* picture = nullptr;
    SampleMenuABManagerSprite* sample = nullptr;
};

TEST_F(SampleBundles, BothAtlasSpellingsFindTheOneAtlasOfTheBundle) {
    // Opened straight from the engine, without the manager or the sample, so this test concerns
    // only the lookup of names in the bundle.
    auto bundle = engine::AssetBundle::LoadFromFile("sample/atlas");
    ASSERT_TRUE(bundle);
    auto lower = bundle->LoadAsset<engine::SpriteAtlas>("sampleatlas");
    auto mixed = bundle->LoadAsset<engine::SpriteAtlas>("sampleAtlas");
    ASSERT_TRUE(lower);
    // Both spellings give the same object, not two copies. The name with an X added finds nothing,
    // so case is ignored but the whole name has to match.
    EXPECT_EQ(lower, mixed);
    ASSERT_TRUE(lower->GetSprite("ship-sample"));
    EXPECT_FALSE(bundle->LoadAsset<engine::SpriteAtlas>("sampleAtlasX"));
}

TEST_F(SampleBundles, SpritesNeedTheBundleWhichLoadsOnceAndUnloads) {
    engine::LogCapture log;
    EXPECT_EQ(label->text, "NO ASSET BUNDLE");
    // Without a bundle, the sprite button and the unload button only log a message; the picture
    // stays empty.
    sample->OnButtonLoadSprite(0);
    EXPECT_TRUE(log.Contains("AssetBundle not loaded"));
    EXPECT_FALSE(picture->sprite);
    sample->OnButtonUnloadAB();
    EXPECT_TRUE(log.Contains("No assetBundle"));

    // Loading from the file is complete when the call returns: the state reads READY and the atlas
    // is held without a frame in between.
    sample->OnButtonLoadABFromFile();
    EXPECT_EQ(label->text, "READY");
    ASSERT_TRUE(sample->_sampleAtlas);
    // A second request while the bundle is held only logs, so the loaded bundle stays in use.
    sample->OnButtonLoadAB();
    EXPECT_TRUE(log.Contains("Already asset bundle is exist."));
    sample->OnButtonLoadSprite(0);
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name(), "ship-sample");
    sample->OnButtonLoadSprite(5);  // no such image: nothing

    sample->OnButtonUnloadAB();
    EXPECT_EQ(label->text, "NO ASSET BUNDLE");
    // Unloading has to clear both holders, the sample's own reference and the manager's cache.
    EXPECT_FALSE(sample->_sampleAsset);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("sample/atlas"));
}

TEST_F(SampleBundles, TheQueuedLoadGetsReadyOverTheNextFrames) {
    sample->OnButtonLoadAB();
    // The load takes an unstated number of frames, so the loop waits for READY but gives up after
    // 60; the check after it then fails instead of hanging.
    for (int i = 0; i < 60 && label->text != "READY"; ++i) h.Step();
    EXPECT_EQ(label->text, "READY");
    EXPECT_TRUE(sample->_sampleAtlas);
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("sample/atlas"));
}

TEST_F(SampleBundles, WithoutTheManagerTheLoadWaitsForTheBundleCache) {
    auto* o = engine::SceneObject::Create("Direct");
    auto* state = engine::SceneObject::Create("State", o->transform())->AddComponent<engine::Text>();
    auto* direct = o->AddComponent<QXPackage::Sample::SampleMenuABundleSprite>();
    direct->stateText = state;
    // The picture is shared with the fixture's sample, whose buttons this test leaves alone, so
    // the sprite found below was put there by this component.
    direct->img = {picture};
    direct->sprName = {"ship-sample"};
    h.Step();
    EXPECT_EQ(state->text, "NO ASSET BUNDLE");
    // Lowered before the load is asked for, so the request has to wait: five frames change
    // nothing. Raising the flag lets the same request finish without a second press, and also
    // restores the static state for later tests.
    engine::AssetBundle::SetCacheReady(false);
    direct->OnButtonLoadAB();
    h.Step(5);
    EXPECT_EQ(state->text, "NO ASSET BUNDLE");
    engine::AssetBundle::SetCacheReady(true);
    for (int i = 0; i < 10 && state->text != "READY"; ++i) h.Step();
    EXPECT_EQ(state->text, "READY");
    direct->OnButtonLoadSprite(0);
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name(), "ship-sample");
    direct->OnButtonUnloadAB();
    EXPECT_EQ(state->text, "NO ASSET BUNDLE");
}

}  // namespace
