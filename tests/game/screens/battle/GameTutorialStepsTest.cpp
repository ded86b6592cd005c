// The game's own tutorial pieces: stars given only while the player has fewer,
// pointers over a team's first unit (none for a team without units), and the
// select-ship button that does nothing without units.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuOptTutoAction.h"
#include "game/screens/battle/TuaAddProdPts.h"
#include "game/screens/battle/TuaOptSelectShip.h"
#include "game/screens/battle/TuaShipFollow.h"
#include "game/screens/battle/TuaWardenFollow.h"
#include "game/screens/battle/UIPositionLink.h"
#include "game/units/GridMover.h"

namespace gametest {
namespace {

using QXPackage::MenuOptTutoAction;
using QXPackage::TutorialAction;

// An action that counts its runs, for a step that a button should advance.
class CountingAction : public TutorialAction {
public:
    int runs = 0;
    void Next(EndCallback endCallback) override {
        // Counted before the report, because the report hands control back to whoever runs the
        // step.
        ++runs;
        Report(endCallback);
    }
    void Close() override {}
};

class GameTutorialSteps : public GameFixture {};

TEST_F(GameTutorialSteps, StarsAreAddedWholeAndOnlyWhileFewerWhenAsked) {
    NewGame();
    struct Case {
        int stars, add;
        bool onlyIfLower;
        int expected;
    };
    // With the condition on, 3 is below 5 and gets the whole 5, giving 8 instead of being filled
    // up to 5. An equal 5 and a higher 7 stay as they are. Without the condition 7 becomes 12.
    for (const Case& c :
         {Case{3, 5, true, 8}, Case{5, 5, true, 5}, Case{7, 5, true, 7}, Case{7, 5, false, 12}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " + " + std::to_string(c.add));
        Side(0)->_star.SetValue(c.stars);
        auto* action = engine::SceneObject::Create("step")->AddComponent<TuaAddProdPts>();
        action->addProdPts = c.add;
        action->onlyAddIfLower = c.onlyIfLower;
        // Empty until the callback runs, so a step that did not report at all differs from one
        // that reported with 0 stars.
        std::optional<int> starsWhenDone;
        action->Next([&](bool done) {
            EXPECT_TRUE(done);
            starsWhenDone = Side(0)->_star.Value();
        });
        EXPECT_EQ(starsWhenDone, std::optional<int>(c.stars));  // reported before the stars come
        EXPECT_EQ(Side(0)->_star.Value(), c.expected);
    }
}

TEST_F(GameTutorialSteps, AFollowStepForATeamWithoutUnitsShowsNoPointer) {
    NewGame();
    auto* pointer = engine::SceneObject::Create("pointer");
    auto* rect = pointer->AddComponent<engine::RectTransform>();
    auto* o = engine::SceneObject::Create("step");
    // Inactive while the team and the pointer are filled in, so the component does not come alive
    // half set up.
    o->SetActive(false);
    auto* follow = o->AddComponent<TuaShipFollow>();
    follow->_teamId = 1;
    follow->_followUI = rect;
    o->SetActive(true);
    bool reported = false;
    follow->Next([&](bool done) { reported = done; });
    // The step reports success even with nothing to point at; otherwise the tutorial would wait on
    // it for good.
    EXPECT_TRUE(reported);
    EXPECT_FALSE(pointer->activeSelf());

    auto* unitObject = engine::SceneObject::Create("ship");
    unitObject->SetActive(false);
    // The team's list is filled by hand, which is enough for the follow step: it takes the first
    // entry's object as its target. The object stays inactive, so the mover is not started.
    Side(1)->_unitList.emplace_back(unitObject->AddComponent<GridMover>());
    // A step may be run without a callback.
    follow->Next(nullptr);
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_EQ(follow->_target.get(), unitObject);
    follow->Close();
    EXPECT_FALSE(pointer->activeSelf());

    // Without a flagship the flagship pointer stays hidden too.
    auto* warden = engine::SceneObject::Create("wardenStep")->AddComponent<TuaWardenFollow>();
    // Shares the pointer that Close has just hidden, so the check shows that this step does not
    // switch it on.
    warden->_followUI = rect;
    warden->Next(nullptr);
    EXPECT_FALSE(pointer->activeSelf());
}

TEST_F(GameTutorialSteps, SelectShipWithoutUnitsDoesNotAdvance) {
    NewGame();
    auto* stepObject = engine::SceneObject::Create("step");
    stepObject->SetActive(false);
    auto* step = stepObject->AddComponent<MenuOptTutoAction>();
    auto* first = stepObject->AddComponent<CountingAction>();
    auto* second = stepObject->AddComponent<CountingAction>();
    // Activating the object starts the step, which runs its first action at once. The count of 1
    // proves that it is really waiting there, so the 0 for the second action below means
    // something.
    stepObject->SetActive(true);
    ASSERT_EQ(first->runs, 1);
    auto* button = engine::SceneObject::Create("bSelect")->AddComponent<TuaOptSelectShip>();
    button->_tuto = step;
    // Team 1 has no units in this new game, so there is no ship to select and the button must
    // leave the step where it is.
    button->_teamId = 1;
    button->OnButtonSelect();
    EXPECT_EQ(second->runs, 0);
}

TEST_F(GameTutorialSteps, LinkedElementsFollowPositionAndActiveState) {
    auto* source = engine::SceneObject::Create("source");
    source->SetActive(false);
    auto* own = source->AddComponent<engine::RectTransform>();
    auto* link = source->AddComponent<UIPositionLink>();
    auto* target = engine::SceneObject::Create("target");
    auto* targetRect = target->AddComponent<engine::RectTransform>();
    // The target starts in the opposite state to the one expected, so the link has to switch it on
    // when the source becomes active.
    target->SetActive(false);
    link->_targetUI.emplace_back(targetRect);
    source->SetActive(true);
    EXPECT_TRUE(target->activeSelf());
    own->anchoredPosition = {40, -12};
    // Called by hand, so the position is copied without a whole frame being run.
    link->LateUpdate();
    EXPECT_EQ(targetRect->anchoredPosition, glm::vec2(40, -12));
    source->SetActive(false);
    EXPECT_FALSE(target->activeSelf());
}

}  // namespace
}  // namespace gametest
