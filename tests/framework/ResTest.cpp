/*
 * Covers loading resources by registered name or by path, with a path cache in front. Names come
 * from ResProvider files read by InitResourceEntity, where a later entry replaces an earlier one.
 * The cache remembers failures as well as successes, and the synchronous and asynchronous loads
 * share it. ResAsyncManager works through its queue one load at a time, moved on by world steps,
 * and reports through callbacks.
 */
#include "framework/Res.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "framework/ResAsyncManager.h"

namespace fwtest {
namespace {

using QXPackage::Res;
using QXPackage::ResAsyncManager;

class ResTest : public ::testing::Test {
protected:
    // The files have to exist before InitResourceEntity reads the providers. Both define "spark",
    // but A's path Fx/Old has no file, so a successful load proves that B's entry won. "ghost" is
    // a registered name whose file is missing.
    ResTest() {
        world.WriteResource("Fx/Spark.json", R"({"type": "engine.Template", "root": {"name": "Spark"}})");
        world.WriteResource("Icons/Star.json", R"({"type": "engine.Sprite", "name": "Star"})");
        world.WriteResource("Res/A.json",
                            R"({"type": "QXPackage.ResProvider", "name": "A", "fields": {"resourcesList": [
            {"name": "spark", "path": "Fx/Old", "type": "SceneObject"},
            {"name": "star", "path": "Icons/Star", "type": "Sprite"}]}})");
        world.WriteResource("Res/B.json",
                            R"({"type": "QXPackage.ResProvider", "name": "B", "fields": {"resourcesList": [
            {"name": "spark", "path": "Fx/Spark"},
            {"name": "ghost", "path": "Fx/Ghost"}]}})");
        Res::InitResourceEntity();
        ResAsyncManager::Init();
    }
    // Records "path:name" for a loaded object and "path:none" for a failure. It captures the
    // fixture, so it must not be called after the test ends.
    ResAsyncManager::Callback Note() {
        return [this](const std::string& path, const engine::LoadedObject& o) {
            got.push_back(path + (o ? ":" + o.get()->name() : std::string(":none")));
        };
    }
    FrameworkWorld world;
    std::vector<std::string> got;
};

TEST_F(ResTest, RegistryByNameLaterEntriesWin) {
    engine::SceneObject* spark = Res::Load<engine::SceneObject>("spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_TRUE(Res::Load<engine::Sprite>("star"));
    EXPECT_TRUE(Res::_pathCache.empty());  // Load does not cache
    EXPECT_FALSE(Res::Load("nothing"));
    EXPECT_TRUE(world.h.log.Contains("no resource named 'nothing'"));
}

TEST_F(ResTest, AMissingPathIsCachedAsNoneUntilCleared) {
    EXPECT_FALSE(Res::LoadFromPath<engine::Sprite>("Icons/Moon"));
    ASSERT_EQ(Res::_pathCache.count("Icons/Moon"), 1u);
    // The file now exists, but the cached miss still answers until its path is cleared.
    world.WriteResource("Icons/Moon.json", R"({"type": "engine.Sprite", "name": "Moon"})");
    EXPECT_FALSE(Res::LoadFromPath<engine::Sprite>("Icons/Moon"));
    Res::ClearCacheOfPath("Icons/Moon");
    EXPECT_TRUE(Res::LoadFromPath<engine::Sprite>("Icons/Moon"));
}

TEST_F(ResTest, CachedAndUncachedLoadsAndTheWrongType) {
    auto star = Res::LoadFromPathAndDontCache<engine::Sprite>("Icons/Star");
    EXPECT_TRUE(star);
    EXPECT_FALSE(Res::LoadfromCache<engine::Sprite>("Icons/Star"));
    auto cached = Res::LoadFromPath<engine::Sprite>("Icons/Star");
    EXPECT_EQ(Res::LoadfromCache<engine::Sprite>("Icons/Star"), cached);
    EXPECT_FALSE(Res::LoadFromPath<engine::SceneObject>("Icons/Star"));
    EXPECT_TRUE(world.h.log.Contains("resource 'Icons/Star' is not a engine.SceneObject"));
    // Takes the registered name and drops the entry of its path, unlike ClearCacheOfPath, which
    // takes the path itself.
    Res::ClearCache("star");
    EXPECT_FALSE(Res::LoadfromCache<engine::Sprite>("Icons/Star"));
    Res::AddObjectToCache("Icons/Other", engine::LoadedObject(cached));
    // No file exists at this path: the variant that does not store its result still reads what the
    // cache holds.
    EXPECT_EQ(Res::LoadFromPathAndDontCache<engine::Sprite>("Icons/Other"), cached);
    Res::ClearAllCache(true);
    EXPECT_TRUE(Res::_pathCache.empty());
}

TEST_F(ResTest, CopiesGoUnderTheParentKeepingTheirWorldPose) {
    auto* parent = engine::SceneObject::Create("Holder");
    parent->setTag("FxRoot");
    parent->transform()->setPosition({10, 0, 0});
    engine::SceneObject* a =
        Res::InstanceResource("spark", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0), "FxRoot");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // World position is kept, so under a parent at (10, 0, 0) the local position becomes (-9, 2,
    // 3).
    EXPECT_EQ(a->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(a->name(), "Spark");
    // An unknown tag does not stop the copy; it is made without a parent.
    engine::SceneObject* b = Res::InstanceResource("spark", "NoSuchTag");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(Res::InstanceObj(nullptr, parent), nullptr);
    EXPECT_EQ(Res::InstanceResource("nothing", parent), nullptr);
}

// Two steps finish the first load, one more serves the duplicate from the cache, and three more
// are enough for the spark.
TEST_F(ResTest, AsyncLoadsOneAtATimeAndTheSecondRequestComesFromTheCache) {
    Res::LoadAsyncFromPath("Icons/Star", Note());
    Res::LoadAsyncFromPath("Icons/Star", Note());
    Res::LoadAsync("spark", Note());
    world.h.Step();  // the first load starts
    EXPECT_TRUE(got.empty());
    world.h.Step();  // and completes
    EXPECT_EQ(got, std::vector<std::string>{"Icons/Star:Star"});
    world.h.Step();  // one frame later the second is served from the cache
    EXPECT_EQ(got.size(), 2u);
    world.h.Step(3);
    EXPECT_EQ(got, (std::vector<std::string>{"Icons/Star:Star", "Icons/Star:Star", "Fx/Spark:Spark"}));
    EXPECT_TRUE(ResAsyncManager::asyncList.empty());
    // Cached now: answered at once.
    Res::LoadAsync("spark", Note());
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(ResTest, CancelledWhileLoadingGetsNoCallbackButIsCached) {
    Res::LoadAsyncFromPath("Icons/Star", Note());
    // One step puts the load in progress; a cancel before that would test a waiting request
    // instead.
    world.h.Step();
    ASSERT_TRUE(ResAsyncManager::currentLoading);
    // A fresh object with just the path set is enough, since the running load is matched by path
    // and not by object.
    QXPackage::ResObj star;
    star.path = "Icons/Star";
    star.CancelLoad();
    world.h.Step(3);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Res::LoadfromCache<engine::Sprite>("Icons/Star"));
}

TEST_F(ResTest, UnknownNamesAndMissingPathsCallBackWithNone) {
    // An unknown name has no path to queue, so the callback comes at once and carries the name.
    // The registered "ghost" goes through the queue and reports its path.
    Res::LoadAsync("nothing", Note());
    EXPECT_EQ(got, std::vector<std::string>{"nothing:none"});
    Res::LoadAsync("ghost", Note());
    world.h.Step(2);
    EXPECT_EQ(got.back(), "Fx/Ghost:none");
    EXPECT_EQ(Res::_pathCache.count("Fx/Ghost"), 1u);
}

}  // namespace
}  // namespace fwtest
