// The non-recycling layout list: lines of elements with spacing and the content
// size they make, surplus elements handed back to the pool (last first) and
// reused, the empty mark, the select mark, and a line size below 1 refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIElementList.h"

namespace fwtest {
namespace {

using namespace QXPackage;

class Cell : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ElementCell";
    int item = -1;
};

class ElementList : public ::testing::Test {
protected:
    // The list is wired by hand, without a scene file. A template of 100 x 40 and a spacing of 10
    // x 6 make a pitch of 110 x 46, the numbers the layout test counts on.
    ElementList() {
        auto* content = engine::SceneObject::Create("content");
        list.contentsRect = content->AddComponent<engine::RectTransform>();
        list.spawnPool.poolAnchor = engine::SceneObject::Create("pool")->transform();
        list.noExistMark = engine::SceneObject::Create("empty");
        auto* mark = engine::SceneObject::Create("mark");
        mark->AddComponent<engine::RectTransform>();
        list.selectMark = mark->transform();
        auto* t = engine::SceneObject::Create("cellTemplate");
        auto* rect = t->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {100, 40};
        original = t->AddComponent<Cell>();
        t->SetActive(false);
        list.elementNumInLine = 2;
        list.spacing = {10, 6};
    }
    // The first callback stamps an element with its index; the second notes the index of an
    // element that leaves the list, so the vector keeps the order of removal across calls.
    void Update(int count) {
        list.UpdateList<Cell>(
            original, count, [&](int i, Cell* c) { c->item = i; },
            [&](int i, Cell*) { removed.push_back(i); });
    }
    glm::vec2 At(int i) { return list.transList[size_t(i)]->anchoredPosition; }

    // Declared before the list, so it is built first and destroyed last: the world stands for the
    // whole life of the list.
    FrameworkWorld w;
    UIElementList list;
    Cell* original = nullptr;
    std::vector<int> removed;
};

TEST_F(ElementList, LinesFillLeftToRightAndSizeTheContent) {
    Update(5);
    ASSERT_EQ(list.transList.size(), 5u);
    const std::vector<glm::vec2> expected = {{5, -3}, {115, -3}, {5, -49}, {115, -49}, {5, -95}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(i), expected[size_t(i)]) << i;
    // Two columns of 110 and three lines of 46; the half-filled last line counts as a whole one.
    EXPECT_EQ(list.contentsRect->sizeDelta, glm::vec2(220, 138));
    EXPECT_FALSE(list.noExistMark->activeSelf());
    EXPECT_EQ(list.contentsRect->pivot.y, 1.0f);

    // With one element to a line x is 0, not 5: the sideways half spacing is left out.
    list.elementNumInLine = 1;
    list.rectToCenterCount = 3;
    Update(2);
    EXPECT_EQ(At(0), glm::vec2(0, -3));
    EXPECT_EQ(At(1), glm::vec2(0, -49));
    EXPECT_EQ(list.contentsRect->pivot.y, 0.5f);  // two lines: centred
}

TEST_F(ElementList, SurplusElementsGoBackToThePoolAndAreReused) {
    Update(5);
    Update(2);
    EXPECT_EQ(removed, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(list.spawnPool.poolAnchor->children().size(), 3u);
    EXPECT_EQ(list.ChildCount(), 2);
    Update(4);
    EXPECT_EQ(list.spawnPool.poolAnchor->children().size(), 1u);  // two taken back, none made
    EXPECT_EQ(list.ChildCount(), 4);
    // Four elements join the one still waiting in the pool, which makes the five of the first
    // update again.
    Update(0);
    EXPECT_TRUE(list.noExistMark->activeSelf());
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_EQ(list.spawnPool.poolAnchor->children().size(), 5u);
    EXPECT_TRUE(list.transList.empty());
}

TEST_F(ElementList, TheSelectMarkFollowsTheChosenElement) {
    list.UpdateSelectMark<Cell>(0, nullptr);  // before the first update: nothing
    EXPECT_TRUE(list.selectMark->sceneObject()->activeSelf());
    Update(3);
    // An update takes the mark away; it comes back when an element is chosen.
    EXPECT_FALSE(list.selectMark->sceneObject()->activeSelf());
    int chosen = -1;
    list.UpdateSelectMark<Cell>(1, [&](Cell* c) { chosen = c->item; });
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(list.selectMark->sceneObject()->activeSelf());
    EXPECT_EQ(list.selectMark->sceneObject()->GetComponent<engine::RectTransform>()->anchoredPosition, At(1));
    // Index 7 is past the three elements, so the mark goes off instead of staying on element 1.
    list.UpdateSelectMark<Cell>(7, nullptr);
    EXPECT_FALSE(list.selectMark->sceneObject()->activeSelf());
}

TEST_F(ElementList, ALineSizeBelowOneIsRefused) {
    Update(3);
    list.elementNumInLine = 0;
    // Had this call gone through, two of the three elements would have left the list; the refusal
    // leaves it as it was.
    Update(1);
    EXPECT_TRUE(w.h.log.Contains("lineGroupSize is wrong : 0"));
    EXPECT_EQ(list.transList.size(), 3u);
}

}  // namespace

ENGINE_REFLECT(Cell) {}

}  // namespace fwtest
