/*
 * Checks how named objects are gathered from provider files and handed out. The fixture writes two
 * providers, A and B, whose entries point at a template, a material, a bundle asset or an
 * addressed reference, and then initialises the bundle manager and the dictionary. The tests ask
 * for names with and without a type, follow an object back to its name, and turn a provider's
 * quick list into entries.
 */
#include "framework/ObjectDictionary.h"

#include <gtest/gtest.h>

#include "FrameworkWorld.h"
#include "engine/render/Material.h"
#include "framework/ObjProvider.h"

namespace fwtest {
namespace {

using QXPackage::ObjectDictionary;

class ObjectDictionaryTest : public ::testing::Test {
protected:
    // All resources are written before the two Init calls, because the dictionary is filled from
    // the provider files during Init. Both providers define "Shop" on purpose, A with the old menu
    // and B with the new one.
    ObjectDictionaryTest() {
        world.WriteResource("Menu/MenuShop.json",
                            R"({"type": "engine.Template", "root": {"name": "MenuShop"}})");
        world.WriteResource("Menu/MenuOld.json",
                            R"({"type": "engine.Template", "root": {"name": "MenuOld"}})");
        world.WriteResource("Art/Gold.json", R"({"type": "engine.Material", "name": "Gold"})");
        // The folder under "bundles" is the bundle name and the file is the asset name, matching
        // the "Skin" entry of provider A.
        world.WriteResource("bundles/skins/Red.json", R"({"type": "engine.Material", "name": "Red"})");
        world.WriteResource("Object/A.json",
                            R"({"type": "QXPackage.ObjProvider", "name": "A", "fields": {"ObjList": [
            {"name": "Shop", "obj": "Menu/MenuOld"},
            {"name": "Gold", "obj": "Art/Gold"},
            {"name": "Skin", "useAssetBundle": true, "bundleName": "skins", "assetName": "Red"},
            {"name": "Sky", "addRef": {"guid": "g-sky"}}]}})");
        world.WriteResource("Object/B.json",
                            R"({"type": "QXPackage.ObjProvider", "name": "B", "fields": {"ObjList": [
            {"name": "Shop", "obj": "Menu/MenuShop"},
            {"name": "GoldAgain", "obj": "Art/Gold"}]}})");
        QXPackage::AssetBundleManager::Init();
        ObjectDictionary::Init();
    }
    FrameworkWorld world;
};

TEST_F(ObjectDictionaryTest, LaterProvidersWinAndDirectEntriesGiveTheirObject) {
    // A has four names and B has two, with "Shop" in both: 4 + 2 - 1 = 5. B's "Shop" replaces A's,
    // so the menu found is MenuShop.
    ASSERT_EQ(ObjectDictionary::_preparedDict.size(), 5u);
    engine::SceneObject* shop = ObjectDictionary::GetObject("Shop").AsTemplate();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->name(), "MenuShop");
    EXPECT_EQ(ObjectDictionary::GetObject<engine::SceneObject>("Shop"), shop);
    auto gold = ObjectDictionary::GetObject<engine::Material>("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(ObjectDictionary::GetObjData("Sky")->addRef->AssetGUID(), "g-sky");
    EXPECT_FALSE(world.h.log.HasErrors());
}

TEST_F(ObjectDictionaryTest, BundleEntriesLoadOnlyWhenAskedWithAType) {
    // Without a type a bundle entry gives nothing, even though the name exists. The typed call
    // loads the asset and leaves its bundle in the cache.
    EXPECT_FALSE(ObjectDictionary::GetObject("Skin"));
    auto red = ObjectDictionary::GetObject<engine::Material>("Skin");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name(), "Red");
    EXPECT_TRUE(QXPackage::AssetBundleManager::GetAssetBundleFromCache("skins"));
}

TEST_F(ObjectDictionaryTest, MissingNamesAndWrongTypesAreLogged) {
    EXPECT_FALSE(ObjectDictionary::GetObjData("Nothing"));
    EXPECT_FALSE(ObjectDictionary::GetObject("Nothing"));
    EXPECT_FALSE(ObjectDictionary::GetObject<engine::Material>("Nothing"));
    EXPECT_TRUE(world.h.log.Contains("no object named 'Nothing'"));
    // "Shop" exists but holds a scene object, so asking for a material yields null and a message
    // of its own.
    EXPECT_FALSE(ObjectDictionary::GetObject<engine::Material>("Shop"));
    EXPECT_TRUE(world.h.log.Contains("object 'Shop' is not a engine.Material"));
}

TEST_F(ObjectDictionaryTest, LinkNamesTheFirstEntryHoldingTheObject) {
    auto gold = ObjectDictionary::GetObject("Gold");
    // "Gold" and "GoldAgain" point at the same material, so the search back from the object has
    // two candidates. A null object or one that no entry holds gives an empty text.
    EXPECT_EQ(ObjectDictionary::GetOBDataLink(gold.get()), "Gold");
    EXPECT_EQ(ObjectDictionary::GetOBDataLink(nullptr), "");
    engine::Material stray;
    EXPECT_EQ(ObjectDictionary::GetOBDataLink(&stray), "");
}

TEST_F(ObjectDictionaryTest, QuickListBecomesEntriesNamedAfterTheirObjects) {
    QXPackage::ObjProvider p;
    p._quick._objs = {engine::Resources::LoadObject("Menu/MenuShop"),
                      engine::Resources::LoadObject("Art/Gold")};
    p.ObjsToObjList();
    ASSERT_EQ(p.ObjList.size(), 2u);
    EXPECT_EQ(p.ObjList[0]->name, "MenuShop");
    EXPECT_EQ(p.ObjList[1]->name, "Gold");
}

}  // namespace
}  // namespace fwtest
