// Copying transforms and pasting them back: pairing by name, by hierarchy path,
// the filter, and making missing parents.
#include "samples/layvex/CopyPaste.h"

#include "engine/ui/RectTransform.h"
#include "samples/layvex/ResetTransform.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Layvex::AttribureFilter;
using Quenby::Layvex::Clipboard;
using Quenby::Layvex::ClipboardHierarchy;
using Quenby::Layvex::CopyPaste;
using Quenby::Layvex::SpaceType;

class CopyPasteTest : public ArrangeWorld {
protected:
    // A clip named after an object placed at x.
    Clipboard ClipAt(const std::string& name, float x) {
        // The source object stays in the world after its clip is taken. The paste targets are
        // separate objects, even where they share its name.
        auto* src = Empty(name, {x, 0, 0});
        Clipboard c(name, src->transform(), SpaceType::World);
        return c;
    }
};

TEST_F(CopyPasteTest, NamesPairFirstAndTheRestTakeUnmatchedClipsLast) {
    std::vector<Clipboard> clips = {ClipAt("A", 1), ClipAt("B", 2), ClipAt("C", 3)};
    auto* b = Empty("B", {50, 0, 0});
    auto* x = Empty("X", {50, 0, 0});
    auto* y = Empty("Y", {50, 0, 0});
    // The targets start at 50, so one that was passed over would show. Only b finds its name. x
    // and y then walk the reordered list from its start, so x gets clip B a second time, y gets A,
    // and C goes unused.
    CopyPaste::PasteTransform(&clips, {b, x, y}, nullptr, SpaceType::World);
    EXPECT_EQ(Pos(b).x, 2);  // its own name
    EXPECT_EQ(Pos(x).x, 2);  // order B, A, C from the start
    EXPECT_EQ(Pos(y).x, 1);
}

TEST_F(CopyPasteTest, ObjectsOfOneNameTakeThatNamesClipsInTurn) {
    std::vector<Clipboard> clips = {ClipAt("Same", 1), ClipAt("Same", 2)};
    auto* o1 = Empty("Same");
    auto* o2 = Empty("Same");
    auto* o3 = Empty("Same");
    // Two clips serve three objects, so the third starts over with the first clip instead of being
    // left out.
    CopyPaste::PasteTransform(&clips, {o1, o2, o3}, nullptr, SpaceType::World);
    EXPECT_EQ(Pos(o1).x, 1);
    EXPECT_EQ(Pos(o2).x, 2);
    EXPECT_EQ(Pos(o3).x, 1);
}

TEST_F(CopyPasteTest, NoClipsPasteNothing) {
    auto* o = Empty("O", {7, 0, 0});
    std::vector<Clipboard> none;
    CopyPaste::PasteTransform(&none, {o}, nullptr, SpaceType::World);
    // A null list counts as an empty one: both calls must return without touching the object.
    CopyPaste::PasteTransform(nullptr, {o}, nullptr, SpaceType::World);
    EXPECT_EQ(Pos(o).x, 7);
}

TEST_F(CopyPasteTest, TheFilterChoosesWhatIsWritten) {
    auto* src = Empty("S", {1, 2, 3});
    src->transform()->setLocalEulerAngles({0, 90, 0});
    src->transform()->setLocalScale(glm::vec3(3));
    std::vector<Clipboard> clips;
    CopyPaste::CopyTransform(clips, {src}, SpaceType::Local);
    // The target has another name than the source on purpose: a clip whose name matches nothing is
    // still used for a target left without a pair.
    auto* dst = Empty("D");
    // Only the first of the four flags is set, and it lets the position through. The scale of 3 in
    // the clip must not arrive until the paste without a filter.
    AttribureFilter onlyPosition(true, false, false, false);
    CopyPaste::PasteTransform(&clips, {dst}, &onlyPosition, SpaceType::Local);
    EXPECT_THAT(Pos(dst), Near3(glm::vec3(1, 2, 3), 1e-5f));
    EXPECT_THAT(dst->transform()->localScale(), Near3(glm::vec3(1), 1e-5f));
    // A null filter means no restriction: position, rotation and scale are all written.
    CopyPaste::PasteTransform(&clips, {dst}, nullptr, SpaceType::Local);
    EXPECT_THAT(dst->transform()->localScale(), Near3(glm::vec3(3), 1e-5f));
    EXPECT_THAT(dst->transform()->localEulerAngles(), Near3(glm::vec3(0, 90, 0), 1e-3f));
}

TEST_F(CopyPasteTest, WorldScaleGoesThroughTheTargetsParent) {
    auto* src = Empty("S");
    src->transform()->setLocalScale(glm::vec3(4));
    std::vector<Clipboard> clips;
    CopyPaste::CopyTransform(clips, {src}, SpaceType::World);
    auto* parent = Empty("P");
    parent->transform()->setLocalScale(glm::vec3(2));
    auto* dst = Empty("S", {0, 0, 0}, parent);
    // The clip holds a world scale of 4 and the parent already scales by 2, so the target needs a
    // local scale of 2. Writing the 4 as local scale would end up as 8 in the world.
    CopyPaste::PasteTransform(&clips, {dst}, nullptr, SpaceType::World);
    EXPECT_THAT(dst->transform()->lossyScale(), Near3(glm::vec3(4), 1e-5f));
}

TEST_F(CopyPasteTest, AClipOfAPlainObjectLeavesAUIRectanglesValues) {
    auto* src = Empty("S", {5, 0, 0});
    Clipboard clip("S", src->transform(), SpaceType::World);
    EXPECT_FALSE(clip._isRect);
    // The clip of a plain object holds a zero size. Pasted without a look at _isRect, it would
    // shrink the 40 by 30 rectangle to nothing.
    EXPECT_EQ(clip._sizeDelta, glm::vec2(0));
    auto* ui = Empty("U");
    auto* rect = ui->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {40, 30};
    rect->anchoredPosition = {7, 8};
    // The position is still taken over; only the values that belong to a rectangle are left out.
    clip.PasteTransform(ui->transform(), SpaceType::World, nullptr);
    EXPECT_EQ(Pos(ui).x, 5);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(40, 30));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(7, 8));

    // The other way round, a clip taken from a UI object is marked as a rectangle and carries its
    // anchored position, widened to three components with z = 0.
    Clipboard rectClip("U", ui->transform(), SpaceType::World);
    EXPECT_TRUE(rectClip._isRect);
    EXPECT_EQ(rectClip._anchoredPos, glm::vec3(7, 8, 0));
}

TEST_F(CopyPasteTest, HierarchyPathsPairDescendantsAndOthersStay) {
    auto* srcTop = Empty("Ship", {1, 0, 0});
    // Positions are given in world space, so below Ship at (1, 0, 0) Arm has the local position
    // (0, 1, 0), and Hand below Arm has (0, 2, 0).
    auto* arm = Empty("Arm", {1, 1, 0}, srcTop);
    Empty("Hand", {1, 3, 0}, arm);
    std::vector<ClipboardHierarchy> copied;
    CopyPaste::CopyTransformHierarchy(copied, {srcTop}, SpaceType::World);
    ASSERT_EQ(copied.size(), 1u);
    ASSERT_EQ(copied[0]._clips.size(), 3u);
    // Paths are relative to the copied top, whose own path is empty. That lets the tops pair
    // whatever they are called. Parents come before their children in the list.
    EXPECT_EQ(copied[0]._clips[0]._path, "");
    EXPECT_EQ(copied[0]._clips[1]._path, "Arm");
    EXPECT_EQ(copied[0]._clips[2]._path, "Arm/Hand");

    // All four targets start at one point, so every child begins with a local position of zero and
    // any offset seen later comes from the paste.
    auto* dst = Empty("Ship", {9, 9, 9});
    auto* dstArm = Empty("Arm", {9, 9, 9}, dst);
    auto* dstHand = Empty("Hand", {9, 9, 9}, dstArm);
    auto* other = Empty("Wing", {9, 9, 9}, dst);
    CopyPaste::PasteTransformHierarchy(&copied, {dst}, nullptr, SpaceType::World);
    EXPECT_THAT(Pos(dst), Near3(glm::vec3(1, 0, 0), 1e-5f));
    EXPECT_THAT(dstArm->transform()->localPosition(), Near3(glm::vec3(0, 1, 0), 1e-5f));
    EXPECT_THAT(dstHand->transform()->localPosition(), Near3(glm::vec3(0, 2, 0), 1e-5f));
    // No clip has the path Wing, so its local position is not written. It still moves in the
    // world, because it follows its parent from (9, 9, 9) to (1, 0, 0).
    EXPECT_THAT(other->transform()->localPosition(), Near3(glm::vec3(0, 0, 0), 1e-5f));
}

TEST_F(CopyPasteTest, AHierarchyOntoOtherChildNamesChangesOnlyTheTop) {
    auto* srcTop = Empty("Ship", {1, 0, 0});
    Empty("Arm", {4, 4, 4}, srcTop);
    std::vector<ClipboardHierarchy> copied;
    CopyPaste::CopyTransformHierarchy(copied, {srcTop}, SpaceType::World);
    // Neither the top nor the child shares a name with the source. The tops pair all the same,
    // while Arm finds no partner in Leg.
    auto* dst = Empty("Boat", {9, 0, 0});
    auto* leg = Empty("Leg", {9, 0, 0}, dst);
    CopyPaste::PasteTransformHierarchy(&copied, {dst}, nullptr, SpaceType::World);
    EXPECT_THAT(Pos(dst), Near3(glm::vec3(1, 0, 0), 1e-5f));
    EXPECT_THAT(leg->transform()->localPosition(), Near3(glm::vec3(0), 1e-5f));
    // Still one child: the unmatched Arm clip has not made an object beside Leg.
    EXPECT_EQ(dst->transform()->childCount(), 1);
}

TEST_F(CopyPasteTest, MissingChildrenMakeParentsOnlyWhereAnIntermediateSourceIsGone) {
    pref()._copyWhenChildrenNoExist = true;
    auto* srcTop = Empty("Ship");
    auto* arm = Empty("Arm", {0, 1, 0}, srcTop);
    Empty("Hand", {0, 2, 0}, arm);
    ClipboardHierarchy h;
    CopyPaste::CopyTransformHierarchy(h, srcTop, SpaceType::World);

    // Arm is handled (its parent is the target itself), Arm/Hand lies under it: nothing is made.
    auto* bare = Empty("Bare");
    // Both descendants are missing under the target. Even with the setting on, this paste adds no
    // children, since a clip only has its parent made, never itself.
    CopyPaste::PasteTransformHierarchy(&h, bare, nullptr, SpaceType::World);
    EXPECT_EQ(bare->transform()->childCount(), 0);

    // With the Arm clip's source gone, Arm/Hand is handled and its parent Arm is made.
    ClipboardHierarchy broken = h;
    // Clip 1 is Arm, as the list runs Ship, Arm, Arm/Hand. Clearing its source has the effect of a
    // source object destroyed after copying.
    broken._clips[1]._srcTransform.reset();
    auto* bare2 = Empty("Bare2");
    CopyPaste::PasteTransformHierarchy(&broken, bare2, nullptr, SpaceType::World);
    ASSERT_EQ(bare2->transform()->childCount(), 1);
    auto* made = bare2->transform()->GetChild(0);
    EXPECT_EQ(made->sceneObject()->name(), "Arm");
    // The parent that was made does not stay at the origin but stands where the source Arm stood,
    // so what is later put below it lines up.
    EXPECT_THAT(made->localPosition(), Near3(glm::vec3(0, 1, 0), 1e-5f));

    pref()._copyWhenChildrenNoExist = false;
    auto* bare3 = Empty("Bare3");
    // The same broken hierarchy as before, so the setting alone makes the difference between one
    // child and none.
    CopyPaste::PasteTransformHierarchy(&broken, bare3, nullptr, SpaceType::World);
    EXPECT_EQ(bare3->transform()->childCount(), 0);
}

TEST_F(CopyPasteTest, DepthSortKeepsTheOrderOfEqualDepths) {
    ClipboardHierarchy h;
    // The depth is the number of slashes: x, the empty path and y have 0, a/b and a/e have 1,
    // a/c/d has 2. The empty path gets no place ahead of the other zeros, and a sort that is not
    // stable could mix up equals.
    for (const char* p : {"a/b", "x", "", "y", "a/c/d", "a/e"}) h._clips.emplace_back()._path = p;
    h.SortWithDepth();
    std::vector<std::string> paths;
    for (auto& c : h._clips) paths.push_back(c._path);
    EXPECT_EQ(paths, (std::vector<std::string>{"x", "", "y", "a/b", "a/e", "a/c/d"}));
}

TEST_F(CopyPasteTest, SelectedPartsOfAHierarchyCopyWithTheirPaths) {
    auto* top = Empty("Top");
    auto* mid = Empty("Mid", {}, top);
    auto* leaf = Empty("Leaf", {}, mid);
    // The path starts below the given top, so Top itself does not appear in it.
    EXPECT_EQ(CopyPaste::GetPath(leaf->transform(), top->transform()), "Mid/Leaf");
    std::vector<ClipboardHierarchy> copied;
    // Mid is not selected and gets no clip, yet Leaf's path still runs through it; without that
    // step the clip would not find its partner when pasted. Both selected objects end up in one
    // hierarchy because Leaf lies below Top.
    CopyPaste::CopyTransformHierarchyOnlySelected(copied, {top, leaf}, SpaceType::Local);
    ASSERT_EQ(copied.size(), 1u);
    ASSERT_EQ(copied[0]._clips.size(), 2u);
    EXPECT_EQ(copied[0]._clips[1]._path, "Mid/Leaf");
    // With a single object selected, its unselected descendants come along, so Mid brings Leaf and
    // the count is two again.
    CopyPaste::CopyTransformHierarchyOnlySelected(copied, {mid}, SpaceType::Local);
    ASSERT_EQ(copied[0]._clips.size(), 2u);  // the whole hierarchy of Mid
}

TEST_F(CopyPasteTest, AbsoluteSiblingIndexWeighsAncestorsByTheirChildCount) {
    Empty("First");
    auto* top = Empty("Top");  // sibling 1 among the roots
    Empty("C0", {}, top);
    auto* c1 = Empty("C1", {}, top);  // 2 children: weight 3
    // C1 is sibling 1, and Top's index counts times 3, its two children plus one, so with Top at
    // index 1 the result is 1 + 1 * 3 = 4. Top's index is asked for rather than written out, so
    // other root objects cannot upset the test.
    EXPECT_EQ(CopyPaste::GetAbsoluteSiblingIndex(c1->transform()),
              1 + top->transform()->GetSiblingIndex() * 3);
}

TEST_F(CopyPasteTest, ResetsPutLocalValuesBack) {
    auto* o = Empty("O", {1, 2, 3});
    o->transform()->setLocalEulerAngles({10, 20, 30});
    o->transform()->setLocalScale({2, 2, 2});
    Quenby::Layvex::ResetTransform::ResetAll({o});
    // Position and scale are compared exactly, as they are set to plain constants; the angles get
    // a small tolerance.
    EXPECT_EQ(o->transform()->localPosition(), glm::vec3(0));
    EXPECT_EQ(o->transform()->localScale(), glm::vec3(1));
    EXPECT_THAT(o->transform()->localEulerAngles(), Near3(glm::vec3(0), 1e-5f));
}

}  // namespace
}  // namespace arrange_test
