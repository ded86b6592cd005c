/*
 * Loads assets by GUID through a JSON catalogue that maps each GUID to a resource path. The
 * fixture writes the catalogue and one material, and resets the static Addressables state before
 * and after each case so that counts do not carry over. The call only starts a load; a harness
 * step must pass before its result is read.
 */
#include "engine/resources/Addressables.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScopedResources.h"

namespace engine {
namespace {

class AddressablesTest : public ::testing::Test {
protected:
    AddressablesTest() {
        res.Write("addressables.json", R"({"a1b2": "Sky/Nebula", "dead": "Sky/Gone", "bad": 3})");
        res.Write("Sky/Nebula.json",
                  R"({"type": "engine.Material", "name": "Nebula", "fields": {"shader": "Sky"}})");
        Addressables::ResetState();
    }
    ~AddressablesTest() override { Addressables::ResetState(); }
    testing::Harness h;
    // Must stay below h: members are built in declaration order and this initializer calls
    // h.dir().
    testing::ScopedResources res{h.dir() / "res"};
};

TEST_F(AddressablesTest, LoadsByGuidTheFrameAfterAndCountsLoadsAndReleases) {
    AssetReference ref{"a1b2"};
    auto op = Addressables::LoadAssetAsync(ref);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->status(), AsyncStatus::None);
    h.Step();
    EXPECT_EQ(op->status(), AsyncStatus::Succeeded);
    auto mat = op->result().AsAsset<Material>();
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shader, "Sky");
    EXPECT_EQ(Addressables::loadCount("a1b2"), 1);
    EXPECT_EQ(Addressables::heldCount("a1b2"), 1);
    Addressables::Release(ref);
    EXPECT_EQ(Addressables::heldCount("a1b2"), 0);
    Addressables::Release(ref);
    EXPECT_TRUE(h.log.Contains("released more often than loaded"));
    // Nothing here asks for 'bad': its number is reported although only a1b2 is loaded, and it
    // does not stop a1b2.
    EXPECT_TRUE(h.log.Contains("entry 'bad' is not a resource path"));
}

TEST_F(AddressablesTest, UnknownGuidAndMissingResourceFail) {
    auto unknown = Addressables::LoadAssetAsync(AssetReference{"zzz"});
    auto gone = Addressables::LoadAssetAsync(AssetReference{"dead"});
    h.Step();
    EXPECT_EQ(unknown->status(), AsyncStatus::Failed);
    EXPECT_EQ(gone->status(), AsyncStatus::Failed);
    EXPECT_FALSE(gone->result());
    // A failed load holds nothing, so no Release is owed for it.
    EXPECT_EQ(Addressables::heldCount("dead"), 0);
    EXPECT_TRUE(h.log.Contains("no addressable asset with GUID 'zzz'"));
}

}  // namespace
}  // namespace engine
