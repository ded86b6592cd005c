/*
 * Loads small model files into a test world and checks what the static loaders make of them. The
 * row, single and stable classes keep their results in static members, so the ModelLoad fixture
 * clears these before each test; a test then writes JSON resources, runs a loader on a template
 * without arguments such as ModelList<>, and reads the statics of the concrete class. Rows end up
 * sorted and indexed by id, while a stable model gets a separate original to compare with. The
 * scene model tests build their own world and look at scene objects instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "framework/Model.h"
#include "framework/ModelList.h"
#include "framework/ModelOnScene.h"
#include "framework/ModelStable.h"
#include "framework/ModelStartup.h"

namespace fwtest {

using QXPackage::Model;
using QXPackage::ModelList;
using QXPackage::ModelStable;

// A table row that also files itself in load order, as the ship rows do by type.
class TestRow : public ModelList<TestRow> {
public:
    static constexpr std::string_view ClassName = "FwTest.TestRow";
    int power = 0;
    static inline std::vector<std::string> byLoad;
    // The id is already filled when this runs. The base step comes first, then the id is appended
    // in call order; byLoad is not sorted, so it can be held against the sorted list.
    void Assign() override {
        ModelList::Assign();
        byLoad.push_back(id);
    }
    // The base call brings in the id, which this class does not list itself; without it the "id"
    // in the JSON would not reach the row.
    template <class V>
    void Fields(V& v) {
        ModelList::Fields(v);
        v("power", power);
    }
    // Leaves list and dict null, the state of a kind that has not been loaded, rather than as
    // empty tables.
    static void Reset() {
        list.reset();
        dict.reset();
        byLoad.clear();
    }
};

// A kind with no rows at all.
class EmptyRow : public ModelList<EmptyRow> {
public:
    static constexpr std::string_view ClassName = "FwTest.EmptyRow";
};

class TestSingle : public Model<TestSingle> {
public:
    static constexpr std::string_view ClassName = "FwTest.TestSingle";
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("label", label);
    }
    // The instance is static and would otherwise carry over into the next test.
    static void Reset() { SetInstance(nullptr); }
};

struct Part {
    std::string name;
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("level", level);
    }
};

// Has one field for each kind of value the copy must handle: a plain number, a list, an owned
// record, a list of records, a map, an optional and a shared asset.
class TestStable : public ModelStable<TestStable> {
public:
    static constexpr std::string_view ClassName = "FwTest.TestStable";
    int lives = 0;
    std::vector<int> levels;
    std::shared_ptr<Part> main;
    std::vector<Part> parts;
    std::map<std::string, int> counters;
    std::optional<int> bonus;
    std::shared_ptr<engine::Texture> texture;
    // Not a listed field: never copied.
    int scratch = 0;
    // What the table held when this model was registered.
    std::vector<std::string> rowsSeenAtInit;

    // Takes down the row ids visible at this moment, which lets a test see whether the tables came
    // first. The list is null when no rows were loaded, hence the check.
    void Init() override {
        ModelStable::Init();
        if (TestRow::list)
            for (auto& r : *TestRow::list) rowsSeenAtInit.push_back(r->id);
    }
    // Only what is named here is read from the file and copied to the original, so a new member
    // that should be copied needs a line here.
    template <class V>
    void Fields(V& v) {
        v("lives", lives);
        v("levels", levels);
        v("main", main);
        v("parts", parts);
        v("counters", counters);
        v("bonus", bonus);
        v("texture", texture);
    }
    // Both statics must go: the live model and its original are held separately.
    static void Reset() {
        SetInstance(nullptr);
        SetOriginalModel(nullptr);
    }
};

class TestSceneModel : public ModelOnScene<TestSceneModel> {
public:
    static constexpr std::string_view ClassName = "FwTest.TestSceneModel";
};

// The base is the template without arguments, the same one whose OnLoad the tests call; that call
// still fills the statics of TestRow.
ENGINE_REFLECT(TestRow) {
    type.BaseType<ModelList<>>();
}
ENGINE_REFLECT(EmptyRow) {
    type.BaseType<ModelList<>>();
}
ENGINE_REFLECT(TestSingle) {
    type.BaseType<Model<>>();
}
ENGINE_REFLECT(TestStable) {
    type.BaseType<ModelStable<>>();
}
ENGINE_REFLECT(TestSceneModel) {
    type.BaseType<ModelOnScene<>>();
}

// The world is a member and so is new for each test, but the model statics outlive it and are
// cleared in SetUp before a test writes any file.
class ModelLoad : public ::testing::Test {
protected:
    void SetUp() override {
        TestRow::Reset();
        EmptyRow::list.reset();
        EmptyRow::dict.reset();
        TestSingle::Reset();
        TestStable::Reset();
    }
    // Writes one file holding an array of rows. The power is the position counted from 1, so {"b",
    // "a"} gives b power 1 and a power 2, and a test can tell which row it got after sorting. Ids
    // go into the JSON unescaped and must not contain quotes or backslashes.
    void Rows(const std::string& file, const std::vector<std::string>& ids) {
        std::string text = "[";
        for (size_t i = 0; i < ids.size(); ++i)
            text += (i ? "," : "") + std::string(R"({"type": "FwTest.TestRow", "name": "row)") + ids[i] +
                    R"(", "fields": {"id": ")" + ids[i] + R"(", "power": )" + std::to_string(i + 1) + "}}";
        world.WriteResource("Model/" + file + ".json", text + "]");
    }
    FrameworkWorld world;
};

TEST_F(ModelLoad, RowsAreSortedByIdWhileOwnIndexesKeepLoadOrder) {
    Rows("rows", {"b", "a", "c"});
    ModelList<>::OnLoad();
    ASSERT_TRUE(TestRow::list);
    std::vector<std::string> sorted;
    for (auto& r : *TestRow::list) sorted.push_back(r->id);
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(TestRow::byLoad, (std::vector<std::string>{"b", "a", "c"}));
    ASSERT_TRUE(TestRow::dict);
    // The powers 1 and 2 are the places of b and a in the file, so the dictionary leads to the
    // right rows and not just to the right ids.
    EXPECT_EQ(TestRow::dict->at("b")->power, 1);
    EXPECT_EQ(TestRow::dict->at("a")->power, 2);
    EXPECT_FALSE(world.h.log.HasErrors());
}

// EmptyRow is registered like TestRow, yet its list and dict stay null when no file has such a
// row. Code that reads a table must therefore check the pointer first, and the absence is not
// logged as an error.
TEST_F(ModelLoad, AKindWithoutRowsStaysAbsent) {
    Rows("rows", {"x"});
    ModelList<>::OnLoad();
    EXPECT_FALSE(EmptyRow::list);
    EXPECT_FALSE(EmptyRow::dict);
    EXPECT_FALSE(world.h.log.HasErrors());
}

TEST_F(ModelLoad, RowsWithoutOrWithRepeatedIdsAreLoggedAndLeftOut) {
    Rows("a", {"dup", ""});
    Rows("b", {"dup", "ok"});
    ModelList<>::OnLoad();
    ASSERT_TRUE(TestRow::list);
    // Four rows were written over two files. The one without an id and the second "dup" drop out,
    // which leaves "dup" and "ok".
    EXPECT_EQ(TestRow::list->size(), 2u);
    EXPECT_EQ(TestRow::dict->at("dup")->power, 1);  // the first row keeps the id
    EXPECT_TRUE(world.h.log.Contains("has no id"));
    EXPECT_TRUE(world.h.log.Contains("repeats the id 'dup'"));
}

// Letters are compared without case first, and case only breaks a tie, with the small letter
// ahead: "a" < "A", but "B" is not below "a". Digits compare one by one, so "ship10" precedes
// "ship2", and "_" precedes digits, so "item_2" precedes "item1". Equal ids are not less than each
// other, as sorting needs.
TEST(ModelListOrder, IdsCompareWithoutCaseAndPunctuationFirst) {
    struct Case {
        std::string a, b;
        bool less;
    };
    const Case cases[] = {
        {"a", "B", true},      {"B", "a", false},         {"a", "A", true},
        {"A", "a", false},     {"ship10", "ship2", true}, {"item_2", "item1", true},
        {"abc", "abcd", true}, {"same", "same", false},   {"Tech_B", "tech_a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ModelList<>::IdLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST_F(ModelLoad, TheLastSingleModelOfAClassWins) {
    world.WriteResource("Model/1.json",
                        R"({"type": "FwTest.TestSingle", "name": "one", "fields": {"label": "first"}})");
    world.WriteResource("Model/2.json",
                        R"({"type": "FwTest.TestSingle", "name": "two", "fields": {"label": "second"}})");
    Model<>::OnLoad();
    ASSERT_TRUE(TestSingle::Instance());
    EXPECT_EQ(TestSingle::Instance()->label, "second");
}

TEST_F(ModelLoad, AStableModelIsLiveAndItsOriginalIsADeepCopy) {
    // The texture is written as a resource of its own because the model's "texture" field refers
    // to it by the path "Tex".
    world.WriteResource("Tex.json", R"({"type": "engine.Texture", "name": "tex", "fields": {}})");
    world.WriteResource("Model/state.json", R"({"type": "FwTest.TestStable", "name": "state", "fields": {
        "lives": 3, "levels": [1, 2], "main": {"name": "core", "level": 4},
        "parts": [{"name": "wing", "level": 1}], "counters": {"kills": 2}, "bonus": 5, "texture": "Tex"}})");
    ModelStable<>::OnLoad();
    auto live = TestStable::Instance();
    auto original = TestStable::originalModel();
    ASSERT_TRUE(live && original);
    ASSERT_NE(live, original);
    EXPECT_EQ(original->name(), "state");
    EXPECT_EQ(live->resourcePath(), "Model/state");

    // Each listed field of the live model except the texture is changed here, so a field that
    // still shared storage with the original would show up in the checks below.
    live->lives = 1;
    live->levels.push_back(9);
    live->main->level = 40;
    live->parts[0].level = 10;
    live->counters["kills"] = 7;
    live->bonus.reset();
    EXPECT_EQ(original->lives, 3);
    EXPECT_EQ(original->levels, (std::vector<int>{1, 2}));
    ASSERT_TRUE(original->main);
    // Equal contents would not be enough: the original must own a Part of its own, or later
    // changes through one pointer would reach both.
    EXPECT_NE(original->main, live->main);
    EXPECT_EQ(original->main->name, "core");
    EXPECT_EQ(original->main->level, 4);
    EXPECT_EQ(original->parts[0].level, 1);
    EXPECT_EQ(original->counters.at("kills"), 2);
    EXPECT_EQ(original->bonus, 5);
    // Assets stay shared.
    ASSERT_TRUE(original->texture);
    EXPECT_EQ(original->texture, live->texture);
    EXPECT_FALSE(world.h.log.HasErrors());
}

TEST_F(ModelLoad, TablesAreRegisteredBeforeAnyStableModelInits) {
    Rows("rows", {"z", "y"});
    world.WriteResource("Model/state.json",
                        R"({"type": "FwTest.TestStable", "name": "state", "fields": {}})");
    // One call loads both kinds. The ids seen in Init are "y", "z" although the file has "z", "y",
    // so the table was already complete and sorted by then.
    QXPackage::ModelStartup::OnLoad();
    ASSERT_TRUE(TestStable::Instance());
    EXPECT_EQ(TestStable::Instance()->rowsSeenAtInit, (std::vector<std::string>{"y", "z"}));
}

// The object is named after the class without its namespace, in brackets, and is placed in the
// scene that survives scene changes. A second load finds the existing model and adds none.
TEST(ModelOnSceneTest, TheLoadCreatesMissingSceneModelsOnce) {
    FrameworkWorld world;
    ModelOnScene<>::OnLoad();
    auto* object = engine::FindSceneObject("[TestSceneModel]");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(TestSceneModel::Instance(), object->GetComponent<TestSceneModel>());
    EXPECT_EQ(object->scene(), engine::Runtime::Get().dontDestroyScene());
    ModelOnScene<>::OnLoad();
    world.h.Step();
    EXPECT_EQ(engine::FindObjectsOfType<TestSceneModel>().size(), 1u);
}

TEST(ModelOnSceneTest, ACopyBroughtByALaterSceneDestroysItsObject) {
    FrameworkWorld world;
    world.WriteResource("Scenes/Second.json", R"({"type": "engine.Scene", "name": "Second", "objects": [
        {"name": "again", "components": [{"type": "FwTest.TestSceneModel"}]}]})");
    auto* first = engine::SceneObject::Create("first")->AddComponent<TestSceneModel>();
    ASSERT_EQ(TestSceneModel::Instance(), first);
    ASSERT_NE(engine::SceneManager::LoadSceneNow("Second"), nullptr);
    // The scene loads with the second copy in it; its object is checked for only after a frame has
    // passed.
    world.h.Step();
    EXPECT_EQ(engine::FindSceneObject("again"), nullptr);
    ASSERT_NE(engine::FindSceneObject("first"), nullptr);
    EXPECT_EQ(TestSceneModel::Instance(), first);
}

}  // namespace fwtest
