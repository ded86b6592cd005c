// Loading assets, templates and scenes from a resource folder, and the log lines
// that bad data gets.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

namespace {

// The names given to the visitor in Fields are the keys that the JSON below uses under "fields".
class Speed : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "tests.Speed";
    int value = 0;
    std::vector<float> steps;
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("steps", steps);
    }
};

// Holds one reference of each kind a file can spell: an object by path ("Body/Icon"), a component
// by path and type ("Body:tests.Link"), and an asset by resource path ("Speed/fast").
class Link : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.Link";
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Link> peer;
    std::shared_ptr<Speed> speed;
    // -1 until Awake runs, then 1 if target was already set at that moment and 0 if not.
    int awakeSawTarget = -1;
    void Awake() override { awakeSawTarget = target ? 1 : 0; }
    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("peer", peer);
        v("speed", speed);
    }
};

// Points the static resource folder at the harness's own directory and puts the old one back
// afterwards. The cache is cleared at both ends because cases reuse paths with other contents:
// "Pref/bad" holds a different text for each BadCase.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        _old = engine::Paths::ResourceDir();
        engine::Paths::SetResourceDir(h.dir() / "res");
        engine::Resources::ClearCache();
    }
    ~ResourcesTest() override {
        engine::Paths::SetResourceDir(_old);
        engine::Resources::ClearCache();
    }
    // Creates missing parent folders and replaces an existing file. The temporary stream closes at
    // the end of its statement, so the text is written out before the next load.
    void Write(const std::string& rel, const std::string& text) {
        auto p = h.dir() / "res" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    engine::testing::Harness h;
    std::filesystem::path _old;
};

TEST_F(ResourcesTest, LoadsOneAssetOrAListAndAllOfAKindInPathOrder) {
    // b.json is written before a.json, so the path order checked below cannot come from the order
    // of writing.
    Write("Model/b.json", R"([{"type": "tests.Speed", "name": "b1", "fields": {"value": 2}},
                              {"type": "tests.Speed", "name": "b2", "fields": {"value": 3, "steps": [0.5, 1]}}])");
    Write("Model/a.json", R"({"type": "tests.Speed", "fields": {"value": 1}})");
    auto a = engine::Resources::Load<Speed>("Model/a");
    ASSERT_TRUE(a);
    // a.json gives no "name", so the asset is named after the last part of its path.
    EXPECT_EQ(a->name(), "a");
    EXPECT_EQ(a->value, 1);
    auto all = engine::Resources::LoadAll<Speed>("Model");
    // One asset from a.json plus the two listed in b.json, which keep their order in the list.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "a");
    EXPECT_EQ(all[1]->name(), "b1");
    EXPECT_EQ(all[2]->steps, (std::vector<float>{0.5f, 1}));
    EXPECT_FALSE(h.log.HasErrors());
}

// One broken file text and the part of the log line it must produce; name only labels a failed
// check.
struct BadCase {
    const char* name;
    const char* text;
    const char* expect;
};

class BadAssetTest : public ResourcesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadAssetTest, FailsCleanlyWithFileLineAndProblem) {
    const auto& c = GetParam();
    Write("Pref/bad.json", c.text);
    Write("Pref/good.json", R"({"type": "tests.Speed", "fields": {"value": 7}})");
    EXPECT_EQ(engine::Resources::Load<Speed>("Pref/bad"), nullptr);
    EXPECT_TRUE(h.log.Contains(c.expect))
        << c.name << ": " << (h.log.Lines().empty() ? "" : h.log.Lines()[0].text);
    // The good file beside the bad one must still load after the failure.
    auto good = engine::Resources::Load<Speed>("Pref/good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->value, 7);
}

// Lines count from 1 and point at the faulty value: in the malformed text the missing value
// follows two line breaks, hence "Pref/bad:3". The path after the line, such as /fields/valu,
// leads to the faulty member through the JSON.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadAssetTest,
    ::testing::Values(BadCase{"malformed", "{\n\"type\": \"tests.Speed\",\n\"fields\": {\"value\": }\n}",
                              "Pref/bad:3: malformed JSON"},
                      BadCase{"unknown type", "{\n  \"type\": \"tests.Nope\"\n}",
                              "Pref/bad:2: /type: unknown asset type 'tests.Nope'"},
                      BadCase{"unknown field", "{\"type\": \"tests.Speed\",\n \"fields\": {\n  \"valu\": 3}}",
                              "Pref/bad:3: /fields/valu: unknown field 'valu'"},
                      BadCase{"wrong kind", "{\"type\": \"tests.Speed\", \"fields\": {\"value\": \"x\"}}",
                              "/fields/value: expected an integer"}));

TEST_F(ResourcesTest, MissingResourceIsLogged) {
    EXPECT_EQ(engine::Resources::Load<Speed>("Pref/none"), nullptr);
    EXPECT_TRUE(h.log.Contains("resource 'Pref/none' not found"));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheResourceFolder) {
    Write("x.json", "{}");
    // This path leads back to the x.json just written, so only its ".." can be the reason for
    // refusing it; the plain "x" is found.
    EXPECT_FALSE(engine::Resources::Exists("../res/x"));
    EXPECT_FALSE(engine::Resources::Exists("/etc/passwd"));
    EXPECT_TRUE(engine::Resources::Exists("x"));
}

TEST_F(ResourcesTest, BuildMadeFilesAreFoundAfterTheResourceFolder) {
    const auto generated = h.dir() / "generated";
    std::filesystem::create_directories(generated / "data");
    std::ofstream(generated / "data" / "made.bytes") << "from the build";
    std::ofstream(generated / "data" / "both.bytes") << "from the build";
    Write("data/both.bytes", "from the resource folder");
    engine::Paths::SetGeneratedResourceDir(generated);
    EXPECT_EQ(engine::Resources::LoadText("data/made"), "from the build");
    EXPECT_EQ(engine::Resources::LoadText("data/both"), "from the resource folder");
    // The file exists and its folder is registered, yet it may not be reached by climbing out of
    // the resource folder.
    EXPECT_FALSE(engine::Resources::Exists("../generated/data/made"));
    // An empty path turns the second folder off, which also keeps this static setting from
    // reaching later cases.
    engine::Paths::SetGeneratedResourceDir({});
    EXPECT_FALSE(engine::Resources::Exists("data/made"));
}

TEST_F(ResourcesTest, TemplateCopiesKeepTheNameAndTheirReferencesFollow) {
    Write("Speed/fast.json", R"({"type": "tests.Speed", "fields": {"value": 9}})");
    Write("Menu/Panel.json", R"({"type": "engine.Template", "root": {
        "name": "Panel",
        "components": [{"type": "tests.Link", "fields": {"target": "Body/Icon", "peer": "Body:tests.Link", "speed": "Speed/fast"}}],
        "children": [{"name": "Body", "components": [{"type": "tests.Link"}],
                      "children": [{"name": "Icon", "transform": {"position": [1, 2, 3]}}]}]}})");
    auto* proto = engine::Resources::LoadTemplate("Menu/Panel");
    ASSERT_NE(proto, nullptr);
    // The prototype stays inactive, while its copies come up awake, as awakeSawTarget below shows.
    EXPECT_FALSE(proto->activeInHierarchy());
    auto* a = engine::Instantiate(proto);
    auto* b = engine::Instantiate(proto);
    EXPECT_EQ(a->name(), "Panel");
    auto* la = a->GetComponent<Link>();
    auto* lb = b->GetComponent<Link>();
    // 1 and not 0: references have to be resolved before Awake runs on the copy.
    EXPECT_EQ(la->awakeSawTarget, 1);
    // Each copy's references must lead into that same copy, not to the prototype or to the other
    // copy.
    EXPECT_EQ(la->target.get(), a->transform()->Find("Body/Icon")->sceneObject());
    EXPECT_EQ(lb->target.get(), b->transform()->Find("Body/Icon")->sceneObject());
    EXPECT_EQ(la->peer.get(), a->transform()->Find("Body")->sceneObject()->GetComponent<Link>());
    EXPECT_EQ(la->speed->value, 9);
    // Assets are shared and not copied along with the objects: both pointers are the same Speed.
    EXPECT_EQ(la->speed, lb->speed);
    EXPECT_EQ(a->transform()->Find("Body/Icon")->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(ResourcesTest, TemplateWithUnknownComponentOrReferenceFailsToLoad) {
    Write("T/a.json",
          "{\"type\": \"engine.Template\", \"root\": {\n \"name\": \"A\",\n \"components\": [{\"type\": "
          "\"tests.Gone\"}]}}");
    Write(
        "T/b.json",
        R"({"type": "engine.Template", "root": {"name": "B", "components": [{"type": "tests.Link", "fields": {"target": "Nowhere"}}]}})");
    EXPECT_EQ(engine::Resources::LoadTemplate("T/a"), nullptr);
    EXPECT_TRUE(h.log.Contains("T/a:3: /root/components/0/type: unknown component type 'tests.Gone'"));
    // A reference that finds no object fails the whole template; it is not loaded with an empty
    // target.
    EXPECT_EQ(engine::Resources::LoadTemplate("T/b"), nullptr);
    EXPECT_TRUE(h.log.Contains("reference 'Nowhere'"));
}

TEST_F(ResourcesTest, ScenesLoadSingleOrAdditiveAndKeepSurvivors) {
    Write("Scenes/One.json", R"({"type": "engine.Scene", "objects": [{"name": "A"}, {"name": "Keep"}]})");
    // B refers to C/D, which comes later in the list, so references can be resolved only after all
    // the objects are built.
    Write(
        "Scenes/Two.json",
        R"({"type": "engine.Scene", "objects": [{"name": "B", "components": [{"type": "tests.Link", "fields": {"target": "C/D"}}]}, {"name": "C", "children": [{"name": "D"}]}]})");
    // Scenes are asked for by name alone: "One" finds Scenes/One.json.
    ASSERT_NE(engine::SceneManager::LoadSceneNow("One"), nullptr);
    engine::DontDestroyOnLoad(engine::FindSceneObject("Keep"));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Two"));
    EXPECT_NE(engine::FindSceneObject("A"), nullptr);  // loads happen next frame
    h.Step();
    EXPECT_EQ(engine::FindSceneObject("A"), nullptr);
    EXPECT_NE(engine::FindSceneObject("Keep"), nullptr);
    auto* b = engine::FindSceneObject("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<Link>()->target.get(), engine::FindSceneObject("D"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Two");

    auto op = engine::SceneManager::LoadSceneAsync("One", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // With activation held back the load waits at 0.9, however many frames pass; once it is
    // allowed, a single step finishes it.
    h.Step(6);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(engine::FindSceneObject("A"), nullptr);
    // B came with Two and is still there, since an additive load removes nothing.
    EXPECT_NE(engine::FindSceneObject("B"), nullptr);
    // An unknown scene is refused by the call itself, without waiting for the next frame.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nope"));
}

}  // namespace

// These stand at global scope, where Speed and Link from the unnamed namespace are still visible.
ENGINE_REFLECT(Speed) {}
ENGINE_REFLECT(Link) {}

// A path without an extension finds the file of that name in its folder, the
// ".json" one first; a folder's listing is kept between lookups, so a file added
// later, at once or long after the folder last changed, must still be found.
TEST_F(ResourcesTest, AFileAddedToAFolderAfterALookupIsFoundByItsName) {
    namespace fs = std::filesystem;
    Write("Texts/a.txt", "plain");
    Write("Texts/a.json", "{}");
    Write("Texts/c.txt", "see");
    EXPECT_EQ(engine::Resources::LoadText("Texts/a"), "{}");
    EXPECT_EQ(engine::Resources::LoadText("Texts/c"), "see");
    // This miss is needed: a listing kept from here lacks b, so the next lookup has to notice the
    // new file.
    EXPECT_FALSE(engine::Resources::Exists("Texts/b"));

    // The write follows the listing so closely that the folder's modification time may not differ,
    // so comparing times alone could miss it.
    Write("Texts/b.txt", "added at once");
    EXPECT_EQ(engine::Resources::LoadText("Texts/b"), "added at once");

    // A folder that has not changed for an hour: its listing is kept.
    const fs::path dir = h.dir() / "res" / "Texts";
    fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_FALSE(engine::Resources::Exists("Texts/d"));
    EXPECT_EQ(engine::Resources::LoadText("Texts/c"), "see");
    // Creating the file moves the folder's modification time from an hour ago to now, which tells
    // that the kept listing is out of date.
    Write("Texts/d.txt", "added later");
    EXPECT_EQ(engine::Resources::LoadText("Texts/d"), "added later");
    // c was found before, so a kept listing still names it; the lookup must see that it is gone.
    fs::remove(dir / "c.txt");
    EXPECT_FALSE(engine::Resources::Exists("Texts/c"));
}
