// The tech tree and the tech modal in a seeded stage game, reached through the
// side menu and used by taps: a locked tech leads into its missing
// prerequisite and back, the back key walks the modal's stack, a learn without
// stars keeps the modal, a focused tech is marked once, and the modal starts
// afresh however it was closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleScreenFixture.h"
#include "game/data/Rows.h"
#include "game/data/Tech.h"
#include "game/data/TechEffect.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuTech.h"
#include "game/screens/battle/ModalTechInfo.h"
#include "game/screens/battle/UITechEffect.h"
#include "game/screens/battle/UITechSlot.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// Adds the tech helpers to the battle screen fixture. The tests change the side's techs and stars
// first, open the tree by a tap, and then compare what the menus show with the game's own data.
class TechMenus : public battlescreen::BattleScreen {
protected:
    // Opens the tree the way a player does and waits half a second for it. The result is null if
    // the menu did not come up, so callers check it before use.
    MenuTech* OpenTree() {
        Tap(Part(MenuInGameSide::Instance(), "Column/BtnTech"));
        h.StepSeconds(0.5f);
        return menus->FindMenuFromActived<MenuTech>("MenuTech");
    }
    // Finds the tree's node for a tech, passing over empty slots and nodes without a tech. The
    // node still belongs to the tree, and the result is null when no node matches.
    UITechSlot* Node(MenuTech* tree, TechType type) {
        for (auto& n : tree->_techSlots)
            if (n && n->_tech && n->_tech->_type == type) return n.get();
        return nullptr;
    }
    // Null while the modal is closed, so the same call tests for both open and closed.
    ModalTechInfo* Modal() { return menus->FindMenuFromActived<ModalTechInfo>("ModalTechInfo"); }
    // Takes out every copy of the tech straight from the side's list and tells no menu about it.
    // The tests therefore call it before they open the tree.
    void Unlearn(TechType tech) {
        auto& learned = side->_learnedTech;
        learned.erase(std::remove(learned.begin(), learned.end(), tech), learned.end());
    }
    // The button lies on the "Learnable" page, so the modal has to be in state 2 when this is
    // called.
    void TapLearn(ModalTechInfo* modal) { Tap(Part(modal, "Window/Pages/Learnable/BtnLearn")); }
};

TEST_F(TechMenus, TheTreeShowsEveryTechWithItsStateAndFitsTheScreen) {
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Active(), "TechMenu");
    EXPECT_EQ(tree->_techSlots.size(), AllRows<Tech>().size());
    for (auto& n : tree->_techSlots) {
        ASSERT_TRUE(n && n->_tech) << "every node names a tech of the table";
        // The state tabs are 0 for learned, 1 for locked and 2 for learnable. Being learned is
        // asked first, so a learned tech counts as 0 whatever IsLearnable says about it.
        int want = Tech::IsLearned(n->_tech->id, 0) ? 0 : Tech::IsLearnable(n->_tech->id, 0) ? 2 : 1;
        EXPECT_EQ(n->_state.currentTabNum, want) << n->_id;
        EXPECT_EQ(n->_tName->text, n->_tech->Name());
        // The cost is compared for learnable techs alone, and it is worked out from the number of
        // planets the side owns.
        if (want == 2) EXPECT_EQ(n->_tCost->text, n->_tech->CostString(int(side->_ownedPlanets.size()), 0));
    }
    engine::Rect r = Part(tree, "Window")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_LE(r.x + r.width, 1280.0f);
    EXPECT_LE(r.y + r.height, 720.0f);
    Tap(Part(tree, "Window/BtnClose"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn");
}

// Follows one full round through the modal's stack: Rock_a1 is opened locked, its prerequisite is
// pushed on top and learned, which pops it, and learning Rock_a1 itself then empties the stack and
// closes the modal.
TEST_F(TechMenus, ALockedTechLeadsIntoItsPrerequisiteAndBackAsLearnable) {
    // Rock_a1 needs Rock_0: neither learned.
    Unlearn(TechType::Rock_a1);
    Unlearn(TechType::Rock_0);
    // Enough stars for both techs, so that the missing prerequisite is the one thing in the way.
    side->_star.SetValue(500);
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    UITechSlot* node = Node(tree, TechType::Rock_a1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->_state.currentTabNum, 1);
    Tap(node);
    h.StepSeconds(0.5f);
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Rock_a1);
    EXPECT_EQ(modal->_state.currentTabNum, 1);
    // One effect row per effect card, with the card's own icon.
    const auto& effects = modal->_currentTech()->_effect;
    ASSERT_FALSE(effects.empty());
    // The modal has a fixed set of rows that may be longer than the tech's effect list. The loop
    // runs over the rows, so it also proves that the spare ones are hidden.
    for (size_t i = 0; i < modal->_uiEffect.size(); ++i) {
        UITechEffect* row = modal->_uiEffect[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->sceneObject()->activeSelf(), i < effects.size()) << i;
        if (i >= effects.size()) continue;
        ASSERT_NE(row->_icon->sprite, nullptr) << effects[i]->_id << " has an icon";
        EXPECT_EQ(row->_icon->sprite, effects[i]->Icon());
        EXPECT_EQ(row->_tName->text, effects[i]->Name());
    }
    EXPECT_TRUE(modal->_oPrevTech->activeSelf());
    UITechSlot* prev = modal->_prevTechSlot[0].get();
    ASSERT_TRUE(prev->sceneObject()->activeSelf());
    EXPECT_EQ(prev->_tech->_type, TechType::Rock_0);
    // Rock_a1 has a single prerequisite, so the second slot has to stay hidden.
    EXPECT_FALSE(modal->_prevTechSlot[1]->sceneObject()->activeSelf());
    // Kept for the check after the return. Callbacks of this kind cannot be compared with each
    // other, so the type of the stored target is compared instead.
    auto firstCallback = modal->_currentCallback();
    Tap(prev);
    h.StepSeconds(0.5f);
    // Rock_a1 waits at the bottom while Rock_0 is on top and is the one shown.
    ASSERT_EQ(modal->_techStack.size(), 2u);
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Rock_0);
    EXPECT_EQ(modal->_state.currentTabNum, 2);
    int stars = side->_star.Value();
    TapLearn(modal);
    EXPECT_TRUE(user->IsLearned(TechType::Rock_0, 0));
    EXPECT_LT(side->_star.Value(), stars);
    h.StepSeconds(0.5f);
    ASSERT_EQ(modal->_techStack.size(), 1u) << "back on the tech that led there";
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Rock_a1);
    EXPECT_EQ(modal->_state.currentTabNum, 2) << "now learnable";
    EXPECT_EQ(modal->_currentCallback().target_type(), firstCallback.target_type());
    // The node went from 1 to 2 while the modal was still open over the tree, without the tree
    // being opened again.
    EXPECT_EQ(node->_state.currentTabNum, 2) << "the tree node follows";
    // Only one tech is left on the stack, so this learn has nothing to go back to and closes the
    // modal.
    TapLearn(modal);
    EXPECT_TRUE(user->IsLearned(TechType::Rock_a1, 0));
    h.StepSeconds(0.5f);
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_EQ(node->_state.currentTabNum, 0);
    EXPECT_EQ(Active(), "TechMenu");
}

// Three presses undo three levels one at a time: the prerequisite, the modal, then the tree. The
// half second after each lets the change finish before the next key arrives.
TEST_F(TechMenus, TheBackKeyWalksTheStackThenClosesTheModal) {
    Unlearn(TechType::Rock_a1);
    Unlearn(TechType::Rock_0);
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    Tap(Node(tree, TechType::Rock_a1));
    h.StepSeconds(0.5f);
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr);
    Tap(modal->_prevTechSlot[0].get());
    h.StepSeconds(0.5f);
    ASSERT_EQ(modal->_techStack.size(), 2u);
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    ASSERT_EQ(modal->_techStack.size(), 1u);
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Rock_a1);
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_EQ(Active(), "TechMenu") << "the tree is still open under it";
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "PlayerTurn");
}

TEST_F(TechMenus, LearningWithoutStarsKeepsTheModalAndWarns) {
    Unlearn(TechType::Rock_0);
    Unlearn(TechType::Rock_a1);
    side->_star.SetValue(0);
    auto* tree = OpenTree();
    Tap(Node(tree, TechType::Rock_0));
    h.StepSeconds(0.5f);
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr);
    // A tech counts as learnable by its prerequisites even with no stars, so the learn button can
    // be tapped and the refusal comes from the tap itself.
    ASSERT_EQ(modal->_state.currentTabNum, 2);
    TapLearn(modal);
    EXPECT_FALSE(user->IsLearned(TechType::Rock_0, 0));
    EXPECT_EQ(ToastText(), Localization::Get("notEnoughProdPoint"));
    h.StepSeconds(0.5f);
    // The very same modal is still open, and it still shows the tech that was refused.
    EXPECT_EQ(Modal(), modal);
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Rock_0);
}

TEST_F(TechMenus, AFocusedTechIsCentredAndMarkedOnce) {
    // A static that the tree reads when it opens, so it has to be set before the tap. The tree
    // clears it again, which keeps the mark from coming back at the next opening.
    MenuTech::_FocusTech = Tech::GetTech(TechType::Ice_a1);
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(MenuTech::_FocusTech, nullptr) << "used once";
    EXPECT_TRUE(tree->_oFocus->activeSelf());
    UITechSlot* node = Node(tree, TechType::Ice_a1);
    auto* mark = tree->_oFocus->GetComponent<engine::RectTransform>();
    // The mark takes over the node's anchored position exactly, so no tolerance is needed here.
    EXPECT_EQ(mark->anchoredPosition, node->GetComponent<engine::RectTransform>()->anchoredPosition);
    // The category's header stands at the middle of the viewport.
    engine::Rect view = tree->_scroll->GetComponent<engine::RectTransform>()->WorldRect();
    engine::Rect head =
        Part(tree, "Window/Scroll/Content/HeadIce")->GetComponent<engine::RectTransform>()->WorldRect();
    // Two pixels of tolerance for the scroll position, and only across: the height of the header
    // is not part of the centring.
    EXPECT_NEAR(head.center().x, view.center().x, 2.0f);
    Tap(Part(tree, "Window/BtnClose"));
    h.StepSeconds(0.5f);
    tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->_oFocus->activeSelf()) << "the next opening shows no mark";
}

TEST_F(TechMenus, TheModalStartsAfreshHoweverItWasClosed) {
    Unlearn(TechType::Rock_a1);
    Unlearn(TechType::Rock_0);
    auto* tree = OpenTree();
    Tap(Node(tree, TechType::Rock_a1));
    h.StepSeconds(0.5f);
    auto* modal = Modal();
    ASSERT_NE(modal, nullptr);
    Tap(modal->_prevTechSlot[0].get());
    h.StepSeconds(0.5f);
    ASSERT_EQ(modal->_techStack.size(), 2u);
    // Closed from outside, not by the back key or a learn.
    menus->CloseMenu<ModalTechInfo>("ModalTechInfo");
    h.StepSeconds(0.5f);
    EXPECT_EQ(Modal(), nullptr);
    // The pointer is still used after the closing because the modal object is kept and reused, as
    // the comparison with the next opening confirms. Both stacks must be emptied together, since
    // each tech has its callback at the same depth.
    EXPECT_TRUE(modal->_techStack.empty());
    EXPECT_TRUE(modal->_callbackStack.empty());
    // A tech from another branch, so that a leftover Rock entry could not pass for the new one.
    Tap(Node(tree, TechType::Gas_0));
    h.StepSeconds(0.5f);
    ASSERT_EQ(Modal(), modal);
    ASSERT_EQ(modal->_techStack.size(), 1u);
    EXPECT_EQ(modal->_currentTech()->_type, TechType::Gas_0);
    h.Key(engine::KeyCode::Escape);
    h.StepSeconds(0.5f);
    EXPECT_EQ(Modal(), nullptr) << "one back closes it: nothing stale beneath";
}

}  // namespace
