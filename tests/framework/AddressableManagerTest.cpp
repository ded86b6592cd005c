/*
 * Runs asset requests through the manager's static queue and cache, one frame at a time. A request
 * for an asset not in the cache waits in the queue; one step starts its load and the next finishes
 * it, fills the cache and calls the listeners. Requests that meet in the queue share a load, while
 * cached assets are answered inside the call. The tests read the engine's own load and hold counts
 * next to the manager's containers, so a repeated load or a forgotten release shows up.
 */
#include "framework/AddressableManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/resources/Addressables.h"

namespace fwtest {
namespace {

using QXPackage::AddressableManager;
using RefPtr = AddressableManager::RefPtr;

// The manager and the engine's addressables keep static state, so it is reset on both sides of a
// test, and the load counts start from zero.
class AddressableTest : public ::testing::Test {
protected:
    AddressableTest() {
        // Maps GUIDs to resource paths. "g-gone" has an entry but no file behind it, which makes
        // it fail differently from a GUID that isn't listed.
        world.WriteResource("addressables.json",
                            R"({"g-sky": "Sky/Nebula", "g-ring": "Sky/Ring", "g-gone": "Sky/Gone"})");
        world.WriteResource("Sky/Nebula.json", R"({"type": "engine.Material", "name": "Nebula"})");
        world.WriteResource("Sky/Ring.json", R"({"type": "engine.Material", "name": "Ring"})");
        engine::Addressables::ResetState();
        AddressableManager::Init();
        // With this frame spent here, tests can count from their first request: one step to start
        // a load, one to finish it.
        world.h.Step();  // the loader starts
    }
    ~AddressableTest() override { engine::Addressables::ResetState(); }
    // Makes a new reference object on each call, even for the same GUID, so tests can tell
    // matching by GUID from matching by identity.
    static RefPtr Ref(const std::string& guid) {
        return std::make_shared<engine::AssetReference>(engine::AssetReference{guid});
    }
    // Each note is a listener of its own (a listener is known by its owner and kind).
    AddressableManager::Callback Note(const std::string& tag) {
        // The address of the stored tag serves as the owner. A deque doesn't move its elements
        // when it grows at the end, so earlier owners stay valid; a vector could move them.
        const std::string* owner = &tags.emplace_back(tag);
        return AddressableManager::Callback(owner, [this, owner](engine::LoadedObject o) {
            // Records the tag and the asset's name, such as "a:Nebula", or "a:none" when the load
            // failed.
            got.push_back(*owner + ":" + (o ? o.get()->name() : std::string("none")));
        });
    }
    FrameworkWorld world;
    std::vector<std::string> got;
    std::deque<std::string> tags;
};

TEST_F(AddressableTest, QueuedRequestsJoinAndTheCacheAnswersAtOnce) {
    RefPtr sky = Ref("g-sky");
    RefPtr skyAgain = Ref("g-sky");
    AddressableManager::GetAssetAsync(sky, Note("a"));
    AddressableManager::GetAssetAsync(skyAgain, Note("b"));
    // Two different reference objects with one GUID make a single queue entry holding both
    // listeners, which are later called in the order they were added.
    EXPECT_EQ(AddressableManager::queue.size(), 1u);
    world.h.Step();  // the load starts
    EXPECT_TRUE(AddressableManager::queue.empty());
    world.h.Step();  // and finishes
    EXPECT_EQ(got, (std::vector<std::string>{"a:Nebula", "b:Nebula"}));
    EXPECT_EQ(engine::Addressables::loadCount("g-sky"), 1);
    // No step follows: with the asset in the cache, the callback has run by the time the call
    // returns.
    AddressableManager::GetAssetAsync(skyAgain, Note("c"));
    EXPECT_EQ(got.back(), "c:Nebula");
    EXPECT_EQ(AddressableManager::GetAssetFromCache(skyAgain).get()->name(), "Nebula");
    EXPECT_EQ(engine::Addressables::loadCount("g-sky"), 1);
}

TEST_F(AddressableTest, ARequestWhileLoadingMakesASecondLoad) {
    AddressableManager::GetAssetAsync(Ref("g-sky"), Note("a"));
    world.h.Step();
    // The first request has left the queue but its asset isn't in the cache yet, so this one can
    // neither join nor be answered at once. It loads again, and both loads hold the asset.
    AddressableManager::GetAssetAsync(Ref("g-sky"), Note("b"));
    world.h.Step(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a:Nebula", "b:Nebula"}));
    EXPECT_EQ(engine::Addressables::loadCount("g-sky"), 2);
    EXPECT_EQ(engine::Addressables::heldCount("g-sky"), 2);
}

TEST_F(AddressableTest, ReleasedAssetsAreLoadedAnew) {
    RefPtr sky = Ref("g-sky");
    // The callback may be left out; the asset still ends up in the cache.
    AddressableManager::GetAssetAsync(sky);
    world.h.Step(2);
    ASSERT_TRUE(AddressableManager::GetAssetFromCache(sky));
    AddressableManager::UnloadAsset(sky);
    EXPECT_FALSE(AddressableManager::GetAssetFromCache(sky));
    EXPECT_EQ(engine::Addressables::heldCount("g-sky"), 0);
    AddressableManager::UnloadAsset(sky);  // not cached: nothing
    AddressableManager::GetAssetAsync(sky, Note("again"));
    world.h.Step(2);
    EXPECT_EQ(got, std::vector<std::string>{"again:Nebula"});
    // The load count is a running total, so releasing doesn't lower it: one load before the
    // release and one after make 2.
    EXPECT_EQ(engine::Addressables::loadCount("g-sky"), 2);
}

TEST_F(AddressableTest, FailedLoadsCallBackWithNoneAndCacheNothing) {
    AddressableManager::GetAssetAsync(Ref("g-gone"), Note("gone"));
    // This GUID isn't in the catalogue at all. Both kinds of failure reach their listener in the
    // usual two steps.
    AddressableManager::GetAssetAsync(Ref("no-such"), Note("unknown"));
    world.h.Step(2);
    EXPECT_EQ(got, (std::vector<std::string>{"gone:none", "unknown:none"}));
    EXPECT_TRUE(AddressableManager::dict.empty());
}

// Loading and cache lookups match by GUID, but the exception list matches by pointer. A caller
// must pass the very reference it loaded with to keep an asset.
TEST_F(AddressableTest, UnloadExceptComparesReferencesByIdentityAndUnloadAllLogs) {
    RefPtr sky = Ref("g-sky"), ring = Ref("g-ring");
    AddressableManager::GetAssetAsync(sky);
    AddressableManager::GetAssetAsync(ring);
    world.h.Step(2);
    ASSERT_EQ(AddressableManager::dict.size(), 2u);
    // Another reference with the same GUID is not the cached one.
    AddressableManager::UnloadAssetExcept({Ref("g-sky"), ring});
    EXPECT_EQ(AddressableManager::dict.size(), 1u);
    EXPECT_TRUE(AddressableManager::GetAssetFromCache(ring));
    AddressableManager::PrintObj();
    EXPECT_TRUE(world.h.log.Contains("obj Ring"));
    AddressableManager::UnloadAll();
    EXPECT_TRUE(world.h.log.Contains("Unload Ring"));
    EXPECT_TRUE(AddressableManager::dict.empty());
    EXPECT_EQ(engine::Addressables::heldCount("g-ring"), 0);
    // Nebula's hold was already given back by the unload with exceptions.
    EXPECT_EQ(engine::Addressables::heldCount("g-sky"), 0);
}

}  // namespace
}  // namespace fwtest
