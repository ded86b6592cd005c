// The finder's list of scene objects: appending, marks, lookups and the three sorts.
#include "samples/scoutry/FindListInScene.h"

#include "engine/resources/Resources.h"
#include "engine/testing/ScopedResources.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Scoutry::FindListInScene;
using Quenby::Scoutry::SelectObject;

// Builds small sets of scene objects, hands them to the one list object through AppendList and
// reads the result back as names, indexes or arrays. The static instance is reset before and after
// each test, so no list carries over. Names() turns the list order into strings for comparison,
// with "-" for an entry that has no object.
class FindListTest : public ArrangeWorld {
protected:
    FindListTest() { FindListInScene::_instance.reset(); }
    ~FindListTest() override { FindListInScene::_instance.reset(); }
    std::vector<std::string> Names(FindListInScene& f) {
        std::vector<std::string> out;
        for (auto& s : f.GetList()) out.push_back(s._object ? s._object->name() : "-");
        return out;
    }
};

TEST_F(FindListTest, TheListLivesOnItsOwnFirstObject) {
    // Created first, this object would hold sibling index 0 if the list object did not move itself
    // to the front.
    Empty("Earlier");
    auto* f = FindListInScene::Instance();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sceneObject()->name(), "[Find List In Scene]");
    EXPECT_EQ(f->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(FindListInScene::Instance(), f);
}

TEST_F(FindListTest, AnObjectIsListedOnceAndATemplateNever) {
    engine::testing::ScopedResources res(h.dir() / "res");
    res.Write("Object/Proto.json", R"({"type": "engine.Template", "root": {"name": "Proto"}})");
    auto* proto = engine::Resources::LoadTemplate("Object/Proto");
    ASSERT_TRUE(proto);
    auto* a = Empty("A");
    auto* f = FindListInScene::Instance();
    // The repeat inside one call and the repeat in the next call are both dropped. RemoveList
    // below likewise accepts an object named twice.
    f->AppendList({a, a, proto});
    f->AppendList({a});
    EXPECT_EQ(Names(*f), (std::vector<std::string>{"A"}));
    f->RemoveList({a, a});
    EXPECT_TRUE(f->GetList().empty());
}

TEST_F(FindListTest, MarksDecideWhatTheLookupsSee) {
    auto* a = Empty("A");
    auto* b = Empty("B");
    auto* c = Empty("C");
    auto* f = FindListInScene::Instance();
    f->AppendList({a, b, c});
    EXPECT_EQ(f->IndexOf(a, true), -1);
    EXPECT_TRUE(f->ContainSceneObject(a, false));
    EXPECT_FALSE(f->ContainSceneObject(a, true));
    // B now holds bit 2, and C gets bits 0 and 2, because 34 modulo 32 is 2. A stays unmarked, so
    // lookups that pass true do not see it.
    f->GetList()[1].AddShowMark(2);
    f->GetList()[2].AddShowMark(0);
    f->GetList()[2].AddShowMark(34);  // bit 2, taken modulo 32
    EXPECT_EQ(f->IndexOf(c, true), 2);
    EXPECT_EQ(f->GetList()[2].GetMarkCount(), 2);
    struct Case {
        // Option 0 returns everything. A higher option n selects bit n - 1: option 3 asks for bit
        // 2 and finds B and C, while option 2 asks for bit 1 and finds nothing.
        int option;
        std::vector<engine::SceneObject*> objects;
    } cases[] = {{0, {a, b, c}}, {1, {c}}, {2, {}}, {3, {b, c}}, {4, {}}, {-1, {}}};
    for (auto& k : cases) EXPECT_EQ(f->GetSceneObjectArray(k.option), k.objects) << k.option;
    f->GetList()[2].RemoveShowMark(2);
    EXPECT_FALSE(f->GetList()[2].HasMark(2));
}

TEST_F(FindListTest, HierarchySortPutsAChildBetweenItsParentAndTheNextTopObject) {
    Empty("T1");
    Empty("T2");
    auto* t3 = Empty("T3");
    auto* t4 = Empty("T4");
    auto* child = Empty("Child", {}, t3);
    // Both values are read before Instance() puts another object first among the roots, which
    // would shift T3's position between the two readings.
    double base = FindListInScene::GetHierarchyValue(t3->transform());
    EXPECT_NEAR(FindListInScene::GetHierarchyValue(child->transform()) - base, 0.001, 1e-9);
    auto* f = FindListInScene::Instance();  // made first among the roots
    f->AppendList({t4, child, t3});
    f->SortWithHierachy();
    EXPECT_EQ(Names(*f), (std::vector<std::string>{"T3", "Child", "T4"}));
    EXPECT_EQ(FindListInScene::GetHierarchyValue(nullptr), 0);
}

TEST_F(FindListTest, MarkSortIsByTheMarkBitsAsANumber) {
    auto* f = FindListInScene::Instance();
    f->AppendList({Empty("none"), Empty("first two"), Empty("third")});
    // 3 is bits 0 and 1, and 4 is bit 2 alone. The order is descending by value, so one higher
    // mark comes before two lower ones.
    f->GetList()[1]._showMark = 3;
    f->GetList()[2]._showMark = 4;
    f->SortMark();
    EXPECT_EQ(Names(*f), (std::vector<std::string>{"third", "first two", "none"}));
}

TEST_F(FindListTest, NameSortUsesOneFixedCollation) {
    auto* f = FindListInScene::Instance();
    // Plain byte order would give Apple, Banana, Zed, _x, app, apple, banana. The expected order
    // compares letters without case first and puts the capital ahead only on a tie.
    f->AppendList({Empty("banana"), Empty("apple"), Empty("Banana"), Empty("Apple"), Empty("app"),
                   Empty("_x"), Empty("Zed")});
    f->SortName();
    EXPECT_EQ(Names(*f),
              (std::vector<std::string>{"_x", "app", "Apple", "apple", "Banana", "banana", "Zed"}));
}

}  // namespace
}  // namespace arrange_test
