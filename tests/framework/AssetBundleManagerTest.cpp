/*
 * Checks the bundle manager's limit of five loads in flight, its sharing of requests and its
 * unloading rules. Asynchronous requests go from queue to currentLoadQueue, and finished bundles
 * land in dict, from where later requests are answered at once. Loads are scripted: a started one
 * stays pending until the test finishes it by name, and a further step is needed before the
 * manager notices. That lets the tests fix the order of completion and look at the containers
 * between frames.
 */
#include "framework/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/AssetBundleCreateRequest.h"
#include "framework/PrefQXPackage.h"

namespace fwtest {
namespace {

using QXPackage::AssetBundleManager;
using BundlePtr = AssetBundleManager::BundlePtr;

// Derives from the settings class to reach SetInstance, so a test can put its own settings in
// place; a null pointer takes them out again.
struct SettingsAccess : QXPackage::PrefQXPackage {
    static void Use(std::shared_ptr<QXPackage::PrefQXPackage> p) { SetInstance(std::move(p)); }
};

class BundleQueue : public ::testing::Test {
protected:
    BundleQueue() {
        // Seven bundles are two more than may load at once, which leaves a rest in the queue.
        for (int i = 1; i <= 7; ++i) Bundle("b" + std::to_string(i));
        Bundle("always");
        auto settings = std::make_shared<QXPackage::PrefQXPackage>();
        // The list must be in place before Init, because these bundles are loaded at the start.
        settings->allwaysLoadAssetBundle = {"always"};
        SettingsAccess::Use(settings);
        // Turned on before the manager starts, so no asynchronous load can finish by itself.
        engine::AssetBundleCreateRequest::SetScripted(true);
        AssetBundleManager::Init();
    }
    // The scripted mode, the cache's readiness and the settings are static; all three are put back
    // so that the next test starts from the normal state.
    ~BundleQueue() override {
        engine::AssetBundleCreateRequest::SetScripted(false);
        engine::AssetBundle::SetCacheReady(true);
        SettingsAccess::Use(nullptr);
    }
    // Here a bundle is simply a directory of resources, each with one short clip in it.
    void Bundle(const std::string& name) {
        world.WriteResource("bundles/" + name + "/Clip.json",
                            R"({"type": "engine.AudioClip", "name": "Clip", "fields": {"length": 1}})");
    }
    // Each note is a listener of its own (a listener is known by its owner and kind).
    AssetBundleManager::Callback Note(const std::string& tag) {
        // The tag's address identifies the listener. It stays valid while further tags are added,
        // because a deque leaves its elements in place.
        const std::string* owner = &tags.emplace_back(tag);
        return AssetBundleManager::Callback(
            owner, [this, owner](BundlePtr b) { got.push_back(*owner + (b ? ":" + b->name() : ":none")); });
    }
    // Names of the loads that were started and not yet finished, in the order they started.
    std::vector<std::string> Pending() { return engine::AssetBundleCreateRequest::PendingScripted(); }

    FrameworkWorld world;
    std::vector<std::string> got;
    std::deque<std::string> tags;
};

TEST_F(BundleQueue, FiveInFlightTheRestAfterLoadsFinishInTheOrderGiven) {
    // While the bundle cache isn't ready, asynchronous requests stay queued however many frames
    // pass. The bundle loaded at the start doesn't wait for it.
    engine::AssetBundle::SetCacheReady(false);
    for (int i = 1; i <= 7; ++i)
        AssetBundleManager::GetAssetBundleAsync("b" + std::to_string(i), Note("r" + std::to_string(i)));
    world.h.Step(2);
    EXPECT_TRUE(Pending().empty());                                      // waiting for the bundle cache
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("always"));  // loaded at start, at once
    engine::AssetBundle::SetCacheReady(true);
    world.h.Step();
    EXPECT_EQ(Pending(), (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
    EXPECT_EQ(AssetBundleManager::queue.size(), 2u);

    engine::AssetBundleCreateRequest::FinishScripted("b3");
    // This step delivers b3 and frees its place, but b6 starts a step later, since the scheduler
    // fills places in its next pass.
    world.h.Step();
    EXPECT_EQ(got, std::vector<std::string>{"r3:b3"});
    EXPECT_EQ(Pending(), (std::vector<std::string>{"b1", "b2", "b4", "b5"}));
    world.h.Step();  // the next scheduler pass fills the free place
    EXPECT_EQ(Pending(), (std::vector<std::string>{"b1", "b2", "b4", "b5", "b6"}));

    // b5 finishes before b1, yet both are noticed in the same step and reported in the order they
    // were started: r1, then r5.
    engine::AssetBundleCreateRequest::FinishScripted("b5");
    engine::AssetBundleCreateRequest::FinishScripted("b1");
    world.h.Step(2);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"b2", "b4", "b6", "b7"}));
    EXPECT_EQ(got, (std::vector<std::string>{"r3:b3", "r1:b1", "r5:b5"}));
    EXPECT_TRUE(AssetBundleManager::queue.empty());
    // b2, b4, b6 and b7 are left. One of the five places stays free because the queue has run dry.
    EXPECT_EQ(AssetBundleManager::currentLoadQueue.size(), 4u);
}

TEST_F(BundleQueue, RequestsBeforeTheLoadStartsShareItButNotOnceInFlight) {
    // Kept in a variable so that the same listener can be passed twice; two calls of Note would
    // make two different owners.
    auto second = Note("second");
    AssetBundleManager::GetAssetBundleAsync("b1", Note("first"));
    AssetBundleManager::GetAssetBundleAsync("b1", second);
    AssetBundleManager::GetAssetBundleAsync("b1", second);  // a present callback is not added again
    world.h.Step();
    EXPECT_EQ(Pending(), std::vector<std::string>{"b1"});
    // b1 is in flight, so the request can't join it and starts a second load of the same bundle.
    AssetBundleManager::GetAssetBundleAsync("b1", Note("late"));
    world.h.Step();
    EXPECT_EQ(Pending(), (std::vector<std::string>{"b1", "b1"}));
    // Both pending loads have this name; the older one finishes, so just the two early listeners
    // are called.
    engine::AssetBundleCreateRequest::FinishScripted("b1");
    world.h.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"first:b1", "second:b1"}));
    // Holding the first bundle keeps it alive, so its address can't be reused and the comparison
    // below is sound.
    BundlePtr shared = AssetBundleManager::GetAssetBundleFromCache("b1");
    engine::AssetBundleCreateRequest::FinishScripted("b1");
    world.h.Step();
    EXPECT_EQ(got.back(), "late:b1");
    EXPECT_NE(AssetBundleManager::GetAssetBundleFromCache("b1"), shared);  // the later load replaces it
    // Cached now: the callback runs at once.
    AssetBundleManager::GetAssetBundleAsync("b1", Note("cached"));
    EXPECT_EQ(got.back(), "cached:b1");
}

TEST_F(BundleQueue, AMissingBundleCallsBackWithNoneAndCachesNothing) {
    AssetBundleManager::GetAssetBundleAsync("nothing", Note("x"));
    world.h.Step();
    // Finishing the load of a bundle without a directory gives a null bundle, and the listener
    // hears of it.
    engine::AssetBundleCreateRequest::FinishScripted("nothing");
    world.h.Step();
    EXPECT_EQ(got, std::vector<std::string>{"x:none"});
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("nothing"));
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromFile("nothing"));
    // A null answer from the cache could also come from a stored null, so the entry itself is
    // looked for.
    EXPECT_EQ(AssetBundleManager::dict.count("nothing"), 0u);
}

TEST_F(BundleQueue, SynchronousLoadUsesTheCache) {
    AssetBundleManager::GetAssetBundleAsync("b2", Note("a"));
    world.h.Step();
    engine::AssetBundleCreateRequest::FinishScripted("b2");
    world.h.Step();
    BundlePtr loaded = AssetBundleManager::GetAssetBundleFromCache("b2");
    ASSERT_TRUE(loaded);
    // With the files gone, the bundle below can come from nowhere but the cache.
    std::filesystem::remove_all(world.h.dir() / "resources" / "bundles" / "b2");
    EXPECT_EQ(AssetBundleManager::GetAssetBundleFromFile("b2"), loaded);
    // The bundle object reads an asset when asked for it, so it lives on without its files but
    // can't deliver the clip.
    EXPECT_TRUE(loaded->LoadAsset<engine::AudioClip>("Clip") == nullptr);  // the files are gone
}

TEST_F(BundleQueue, UnloadingKeepsTheAlwaysLoadedAndTheExceptions) {
    world.h.Step();
    // The synchronous form loads on the spot, even in scripted mode.
    for (const char* n : {"b1", "b2", "b3"}) ASSERT_TRUE(AssetBundleManager::GetAssetBundleFromFile(n));
    AssetBundleManager::UnloadAssetBundlesExcept({"b2"}, true);
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("b1"));
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("b2"));
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleFromCache("b3"));
    EXPECT_TRUE(AssetBundleManager::GetAssetBundleFromCache("always"));
    // With no exceptions b2 goes too. The one entry left is "always", which this form spares
    // without being told.
    AssetBundleManager::UnloadAssetBundlesExcept({}, false);
    EXPECT_EQ(AssetBundleManager::dict.size(), 1u);
    BundlePtr always = AssetBundleManager::GetAssetBundleFromCache("always");
    // Naming a bundle outright removes it even if it is on the always-loaded list; a name that
    // isn't loaded is passed over.
    AssetBundleManager::UnloadAssetBundles({"always", "never-loaded"}, false);
    EXPECT_TRUE(AssetBundleManager::dict.empty());
    // The test still holds a pointer, so the object exists, but the bundle in it has been
    // unloaded.
    EXPECT_FALSE(always->isLoaded());
}

}  // namespace
}  // namespace fwtest
