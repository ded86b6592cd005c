// The message dialog and the not-enough-currency dialog: which buttons show,
// what a click and the back key run and in which order, and how many pause
// levels the dialogs hold, with and without a time-scale manager in the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PauseGame.h"
#include "framework/TimeScaleManager.h"
#include "framework/ui/MenuCreditBuyModal.h"
#include "framework/ui/ModalNormal.h"

namespace fwtest {
namespace {

using namespace QXPackage;
using Names = std::vector<std::string>;

// A not-enough-currency dialog that records the shop it was sent to.
class RecordingCreditModal : public MenuCreditBuyModal {
public:
    // One entry per shop call, in order. A test that reuses the dialog clears the list before each
    // case.
    std::vector<std::string> routes;
    void MoveToCashPointShop() override { routes.push_back("gem"); }
    void MoveToMileagePointShop() override { routes.push_back("mileage"); }
    void MoveToPointShop() override { routes.push_back("coin"); }
    void MoveToPointShop2() override { routes.push_back("2"); }
    void MoveToPointShop3() override { routes.push_back("3"); }
    void MoveToPointShop4() override { routes.push_back("4"); }
    void MoveToPointShop5() override { routes.push_back("5"); }
    void MoveToPointShop6() override { routes.push_back("6"); }
    void MoveToPointShop7() override { routes.push_back("7"); }
    void MoveToPointShop8() override { routes.push_back("8"); }
    void MoveToPointShop9() override { routes.push_back("9"); }
    void MoveToPointShop10() override { routes.push_back("10"); }
    void MoveToPointShop11() override { routes.push_back("11"); }
    void MoveToPointShop12() override { routes.push_back("12"); }
};

// A short scale tween, 0.2 seconds each way. It runs on real time because these dialogs can set
// the time scale to 0, and a tween on scaled time would then stand still and the closing would not
// end.
TweenTarget Quick(engine::Transform* t) {
    TweenTarget target;
    target.mainTarget = t;
    target.useLocalScale = true;
    target.openiningTime = 0.2f;
    target.closingTime = 0.2f;
    target.useRealTime = true;
    return target;
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        // Pause depth, stored scale and the engine's time scale are global. They are reset before
        // and after each test, so one that fails while paused cannot freeze the next.
        PauseGame::pauseDepth = 0;
        PauseGame::timeScaleStored = 1;
        engine::Time::setTimeScale(1);
    }
    ~DialogTest() override {
        PauseGame::pauseDepth = 0;
        engine::Time::setTimeScale(1);
    }

    // Returns the button and hands its caption text back through the label parameter, since the
    // dialog needs both.
    engine::Button* AddButton(engine::SceneObject* parent, const std::string& name, engine::Text** label) {
        auto* o = engine::SceneObject::Create(name, parent->transform());
        o->AddComponent<engine::RectTransform>();
        auto* b = o->AddComponent<engine::Button>();
        auto* l = engine::SceneObject::Create("Label", o->transform());
        *label = l->AddComponent<engine::Text>();
        return b;
    }

    // Builds a complete message dialog. The object stays inactive until every field is set, so the
    // dialog first becomes active fully wired. Tests call this before Wake, and then open the
    // dialog by the name given here.
    ModalNormal* MakeModal(const std::string& name, bool pause) {
        auto* o = engine::SceneObject::Create(name, s.panels[2]->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* m = o->AddComponent<ModalNormal>();
        // Lets the Escape key reach the dialog as a back event, which the back tests depend on.
        m->backControl = MenuBackEventControlType::InvokeBackEvent;
        m->menuTarget.push_back(Quick(o->transform()));
        engine::Text *y, *n, *sub;
        m->yesButton = AddButton(o, "Yes", &y);
        m->noButton = AddButton(o, "No", &n);
        m->subButton = AddButton(o, "Sub", &sub);
        m->_tYes = y;
        m->_tNo = n;
        m->_tSub = sub;
        m->_oYes = m->yesButton->sceneObject();
        m->_oNo = m->noButton->sceneObject();
        m->_oSub = m->subButton->sceneObject();
        m->_tMessage = engine::SceneObject::Create("Message", o->transform())->AddComponent<engine::Text>();
        m->_pauseGame = pause;
        o->SetActive(true);
        return m;
    }

    // Built the same way as the message dialog but without any buttons, so the tests call the
    // button handler directly.
    RecordingCreditModal* MakeCreditModal() {
        auto* o = engine::SceneObject::Create("credit", s.panels[2]->transform());
        o->SetActive(false);
        o->AddComponent<engine::RectTransform>();
        auto* m = o->AddComponent<RecordingCreditModal>();
        m->backControl = MenuBackEventControlType::InvokeBackEvent;
        m->menuTarget.push_back(Quick(o->transform()));
        o->SetActive(true);
        return m;
    }

    MenuScene s;
};

TEST_F(DialogTest, ButtonsShowExactlyWhenTheirCaptionIsSet) {
    struct Case {
        std::string yes, no, sub;
        bool showYes, showNo, showSub;
    } cases[] = {
        {"ok", "", "", true, false, false},
        {"", "", "", false, false, false},
        {"yes", "no", "later", true, true, true},
    };
    // One dialog serves all cases, so Init must also hide what an earlier call showed: the second
    // case has no captions and has to switch the Yes button off again.
    auto* m = MakeModal("modalNormal", false);
    s.Wake();
    for (const Case& c : cases) {
        ModalContents contents;
        contents.message = "Turn 3";
        contents.yesCaption = c.yes;
        contents.noCaption = c.no;
        contents.subCaption = c.sub;
        m->Init(contents);
        EXPECT_EQ(m->_oYes->activeSelf(), c.showYes);
        EXPECT_EQ(m->_oNo->activeSelf(), c.showNo);
        EXPECT_EQ(m->_oSub->activeSelf(), c.showSub);
        EXPECT_EQ(m->_tYes->text, c.yes);
        EXPECT_EQ(m->_tMessage->text, "Turn 3");
    }
}

TEST_F(DialogTest, AButtonRunsItsCallbackAndThenClosesTheDialog) {
    auto* m = MakeModal("modalNormal", false);
    auto* menus = s.Wake();
    std::vector<std::string> order;
    ModalContents contents;
    contents.yesCaption = "yes";
    contents.noCaption = "no";
    contents.yesCallback = [&] {
        // Looks the dialog up among the open menus from inside the callback. A 1 proves that the
        // callback ran before the close.
        order.push_back("yes while open: " +
                        std::string(menus->FindMenuFromActived<Menu>("modalNormal") ? "1" : "0"));
    };
    menus->OpenMenu<ModalNormal>("modalNormal");
    m->Init(contents);
    // Init again, as every opening does: listeners are replaced, not added.
    m->Init(contents);
    m->yesButton->Press();
    // A single entry after two Init calls shows that the second call replaced the first listener.
    EXPECT_EQ(order, Names{"yes while open: 1"});
    // The dialog leaves the list of open menus at once, while its closing tween still has 0.2
    // seconds to run; hence the step is Closing and not yet Dead.
    EXPECT_TRUE(s.Open().empty());
    EXPECT_EQ(m->_MenuLifeStep(), MenuLifeStep::Closing);

    // A button without a callback only closes.
    s.world.h.StepWithDelta(0.1f, 3);
    menus->OpenMenu<ModalNormal>("modalNormal");
    // The contents set no callback for No, so the press must close the dialog without adding to
    // the order or failing on an empty function.
    m->noButton->Press();
    EXPECT_TRUE(s.Open().empty());
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(DialogTest, BackRunsOnlyTheNoCallbackAndCloses) {
    auto* m = MakeModal("modalNormal", false);
    auto* menus = s.Wake();
    int yes = 0, no = 0, sub = 0;
    ModalContents contents;  // no captions: the back key is the only way out
    contents.yesCallback = [&] { ++yes; };
    contents.noCallback = [&] { ++no; };
    contents.subCallback = [&] { ++sub; };
    menus->OpenMenu<ModalNormal>("modalNormal");
    m->Init(contents);
    s.world.h.Key(engine::KeyCode::Escape);
    EXPECT_EQ(no, 1);
    // Both counters can only grow, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(yes + sub, 0);
    EXPECT_TRUE(s.Open().empty());
}

TEST_F(DialogTest, PauseLevelsNestWithoutATimeScaleManager) {
    auto* first = MakeModal("first", true);
    auto* second = MakeModal("second", true);
    auto* quiet = MakeModal("quiet", false);
    auto* menus = s.Wake();
    // A dialog made without the pause flag opens without adding a level.
    menus->OpenMenu<Menu>("quiet");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    menus->OpenMenu<Menu>("first");
    menus->OpenMenu<Menu>("second");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    menus->CloseMenu<Menu>("second");  // resumes as the closing starts
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    // One dialog still holds a level, so time stays stopped. Only when the depth returns to 0 is
    // the stored scale of 1 put back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    menus->CloseMenu<Menu>("first");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    (void)first, (void)second, (void)quiet;
}

TEST_F(DialogTest, WithATimeScaleManagerThePauseIsOneRequest) {
    // With this component in the scene the dialogs pause through it, and the static depth stays 0
    // even with two of them open.
    engine::SceneObject::Create("TimeScale")->AddComponent<TimeScaleManager>();
    MakeModal("first", true);
    MakeModal("second", true);
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("first");
    menus->OpenMenu<Menu>("second");
    // The scale is checked after a frame here, unlike in the test without a manager, where it is
    // read right after the call.
    s.world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    menus->CloseMenu<Menu>("second");
    s.world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // the first end resumes the game
}

TEST_F(DialogTest, ADialogNeverHoldsMoreThanOnePauseLevel) {
    // The message dialog: silenced while open, it gives its level back.
    auto* normal = MakeModal("normal", true);
    auto* credit = MakeCreditModal();
    auto* menus = s.Wake();
    menus->OpenMenu<Menu>("normal");
    ASSERT_EQ(PauseGame::GetPauseDepth(), 1);
    // Disabling skips the normal close, so the level has to be given back on this path too, or the
    // game would stay paused with no dialog left to resume it.
    normal->Disable();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Reopened while closing, it holds one level, not two.
    menus->OpenMenu<Menu>("normal");
    // This close has already released the level, although the tween is still running. The
    // reopening must take a new one, giving 1, and the last close must bring it back to 0.
    menus->CloseMenu<Menu>("normal");
    menus->OpenMenu<Menu>("normal");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    menus->CloseMenu<Menu>("normal");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);

    // The currency dialog holds its level to the end of its closing.
    menus->OpenMenu<Menu>("credit");
    // Unlike the message dialog, this one still holds its level after the close call. Reopening it
    // now must keep that level and not add a second.
    menus->CloseMenu<Menu>("credit");
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    menus->OpenMenu<Menu>("credit");  // reopened from Closing
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
    menus->CloseMenu<Menu>("credit");
    // 0.4 seconds pass the 0.2-second tween, so the closing reaches Dead, and only there is the
    // level released. This works while the game is paused because the tween runs on real time.
    s.world.h.StepWithDelta(0.1f, 4);
    EXPECT_EQ(credit->_MenuLifeStep(), MenuLifeStep::Dead);
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    menus->OpenMenu<Menu>("credit");
    // Disabled while open, the dialog does not go through its closing, yet its level must be
    // returned immediately.
    credit->Disable();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
}

// Without a yes callback the dialog picks the shop route from the currency, then runs the no
// callback once and closes. Free has no shop, so no route is recorded, but the cancel still
// happens.
TEST_F(DialogTest, TheCurrencyDialogGoesToTheShopOfTheShortCurrencyThenCancels) {
    struct Case {
        CostType type;
        Names routes;
    } cases[] = {
        {CostType::Point, {"coin"}}, {CostType::CashPoint, {"gem"}}, {CostType::Mileage, {"mileage"}},
        {CostType::Point2, {"2"}},   {CostType::Point9, {"9"}},      {CostType::Point10, {"10"}},
        {CostType::Point12, {"12"}}, {CostType::Free, {}},
    };
    auto* m = MakeCreditModal();
    auto* menus = s.Wake();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        m->routes.clear();
        int no = 0;
        menus->OpenMenu<Menu>("credit");
        m->Init(
            nullptr, [&] { ++no; }, c.type);
        m->OnButtonMoveToShop();
        EXPECT_EQ(m->routes, c.routes);
        EXPECT_EQ(no, 1);
        EXPECT_TRUE(s.Open().empty());
        // Lets the closing finish, so the next case opens the same dialog from the start.
        s.world.h.StepWithDelta(0.1f, 4);
    }
}

TEST_F(DialogTest, AYesCallbackReplacesTheShopAndTheDialogStays) {
    auto* m = MakeCreditModal();
    auto* menus = s.Wake();
    int yes = 0, no = 0;
    menus->OpenMenu<Menu>("credit");
    // With a yes callback given, the button runs only that: no shop route, no cancel and no close.
    // The caller decides what happens next, and the no callback stays ready for the back key
    // below.
    m->Init([&] { ++yes; }, [&] { ++no; }, CostType::Point);
    m->OnButtonMoveToShop();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(m->routes.empty());
    EXPECT_EQ(s.Open(), Names{"credit"});
    // Back behaves like cancel.
    s.world.h.Key(engine::KeyCode::Escape);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(s.Open().empty());
}

}  // namespace
}  // namespace fwtest
