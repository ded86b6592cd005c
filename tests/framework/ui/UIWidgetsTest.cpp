// The framework's small widgets: counting labels on real time, the paging snap,
// line pieces, the image picker, the on-screen keyboard's endings and the
// safe-area fitter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/DoubleExtension.h"
#include "framework/LongExtension.h"
#include "framework/UpdatableManager.h"
#include "framework/ui/ImageSelect.h"
#include "framework/ui/KeyToButton.h"
#include "framework/ui/NumberAnimRichText.h"
#include "framework/ui/NumberAnimText.h"
#include "framework/ui/QXTouchKeyboard.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/ScrollSnap.h"
#include "framework/ui/UILineImg.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace QXPackage;

// Puts small UI widgets on objects in a test canvas, feeds them values, keys or screen sizes,
// steps the harness and checks the label text, positions, sprites or callbacks that result.
// Widgets that work over time are checked both during and after their wait, so a result that comes
// too early fails as well as one that never comes. The quit flag and the time scale are static
// state: the constructor clears the first and the destructor restores the second, so one test
// cannot disturb the next.
class UIWidgets : public testing_ui::UiFixture {
protected:
    UIWidgets() {
        UpdatableManager::isQuit = false;
        label = engine::SceneObject::Create("Coins")->AddComponent<engine::Text>();
    }
    ~UIWidgets() override { engine::Time::setTimeScale(1); }
    engine::Text* label = nullptr;
};

TEST_F(UIWidgets, WalletLabelCountsUpOnRealTime) {
    NumberAnimRichText coins;
    coins.text = label;
    coins.SetNumber(500);
    EXPECT_EQ(label->text, "500");
    engine::Time::setTimeScale(0);  // a paused screen still counts
    coins.SetNumberAnimated(1500);
    EXPECT_EQ(label->text, "500");
    // With the scale at 0, only real time can move the count. After 0.25 s it is under way, and
    // after 0.55 s in all it has ended.
    h.StepSeconds(0.25f);
    double halfway = coins.currentNum();
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1500);
    h.StepSeconds(0.3f);
    EXPECT_EQ(label->text, "1,500");
    EXPECT_DOUBLE_EQ(coins.Number(), 1500);
    coins.isFormatted = true;
    coins.SetNumberAnimated(2000000);
    h.StepSeconds(0.6f);
    EXPECT_EQ(label->text, DoubleExtension::ToFormatted(2000000));
}

TEST_F(UIWidgets, FirstValueShowsAtOnceAndSetNumberStopsACount) {
    NumberAnimText gems;
    gems.text = label;
    // There is no earlier number to count from, so the first value is shown at once and no count
    // starts. The next call counts from 40.
    gems.SetNumberAnimated(40);
    EXPECT_EQ(label->text, "40");
    EXPECT_FALSE(gems.isCounting());
    gems.SetNumberAnimated(100);
    h.StepSeconds(0.2f);
    ASSERT_TRUE(gems.isCounting());
    gems.SetNumber(70);
    EXPECT_EQ(label->text, "70");
    // Longer than a whole count, so a count that SetNumber had left running would have written its
    // own value over the 70 by now.
    h.StepSeconds(1);
    EXPECT_EQ(label->text, "70") << "the stopped count must not overwrite the shown value";
    EXPECT_EQ(gems.Number(), 70);
    gems.isFormatted = true;
    gems.SetNumber(12345);
    EXPECT_EQ(label->text, LongExtension::ToFormatted(12345));
    gems.isFormatted = false;
    // The number takes the place of {0}, so 9 is shown as x9.
    gems.stringFormat = "x{0}";
    gems.SetNumber(9);
    EXPECT_EQ(label->text, "x9");
}

// The page is the content's offset, sign turned, divided by snapInterval and rounded with halves
// going to the even number: 250 / 100 = 2.5 gives page 2, where rounding halves up would give 3.
TEST_F(UIWidgets, ScrollSnapReportsTheEvenPageAndSnapsWhenSlow) {
    auto* view = Rect("view", 0, 0, 100, 100);
    auto* content = Rect("content", 0, 0, 500, 100, view->transform());
    auto* sr = view->sceneObject()->AddComponent<engine::ScrollRect>();
    sr->content = content;
    sr->movementType = engine::ScrollMovement::Unrestricted;
    auto* snap = view->sceneObject()->AddComponent<ScrollSnap>();
    snap->scrollRect = sr;
    snap->snapInterval = 100;
    std::vector<int> pages;
    snap->OnPageChange += QXListener<int>(this, [&](int p) { pages.push_back(p); });
    content->anchoredPosition.x = -250;
    // While dragging, the page is still reported but the content is left where the finger holds
    // it. Only after the release does it glide to -200.
    snap->isDragging = true;
    h.Step();
    EXPECT_EQ(snap->currentPageNum, 2);  // -2.5 rounds to the even -2
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -250);
    snap->isDragging = false;
    h.StepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition.x, -200, 0.01f);
    // The snap ends on the page already reported during the drag, so the listener hears of page 2
    // once.
    EXPECT_EQ(pages, std::vector<int>{2});
    snap->MoveToPage(4);
    // Read without a step in between: MoveToPage sets the position at once, 4 x 100 to the left.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -400);
}

TEST_F(UIWidgets, LinePiecesFollowThePointsAndSkipZeroLength) {
    auto* anchor = Rect("lines", 0, 0, 200, 200);
    auto* line = anchor->sceneObject()->AddComponent<UILineImg>();
    line->anchor = anchor;
    line->lineWidth = 4;
    // Four points make three segments. The middle one has no length and gets no piece, but the
    // others keep their segment's index in their names, hence line0 and line2.
    line->points = {{0, 0}, {0, -10}, {0, -10}, {30, -10}};
    line->UpdateUI();
    auto* t = anchor->transform();
    ASSERT_EQ(t->childCount(), 2);
    EXPECT_EQ(t->GetChild(0)->sceneObject()->name(), "line0");
    EXPECT_EQ(t->GetChild(1)->sceneObject()->name(), "line2");
    EXPECT_FLOAT_EQ(UILineImg::GetAngle({0, 0, 0}, {0, -10, 0}), -90);
    EXPECT_NEAR(t->GetChild(0)->localEulerAngles().z, 270, 1e-3f);  // -90 as the engine reads it back
    auto* first = t->GetChild(0)->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(first->sizeDelta, glm::vec2(14, 4));
    EXPECT_FLOAT_EQ(first->pivot.x, 0.2f);
    EXPECT_FLOAT_EQ(UILineImg::GetAngle({0, 0, 0}, {1, 1, 0}), 45);
    // Drawing again replaces the pieces.
    line->points = {{0, 0}, {5, 0}};
    line->UpdateUI();
    // Counting after a step holds whether the old pieces go at once or at the end of the frame.
    h.Step();
    EXPECT_EQ(t->childCount(), 1);
}

TEST_F(UIWidgets, ImageSelectShowsByIndexAndClearsOutside) {
    auto* img = Box("icon", 0, 0, 10, 10);
    ImageSelect pick;
    pick.targetImg = img;
    pick.srcImg = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    pick.Select(1);
    EXPECT_EQ(img->sprite, pick.srcImg[1]);
    pick.Select(-1);
    EXPECT_EQ(img->sprite, nullptr);
    // Shows a sprite again first; otherwise the null left by Select(-1) would make the check for
    // index 2 pass by itself.
    pick.Select(0);
    pick.Select(2);
    EXPECT_EQ(img->sprite, nullptr);
}

// The limit is 5, so abcdefg is reported as abcde, with done false while the text is still being
// edited. Each way of ending then gives exactly one more call with the cut text, and done is true
// only for Return.
TEST_F(UIWidgets, KeyboardCutsTheTextAndEndsOnceEveryWay) {
    struct Case {
        const char* name;
        engine::KeyCode key;  // Return confirms, Escape cancels; None loses focus
        bool done;
    } cases[] = {
        {"confirmed", engine::KeyCode::Return, true},
        {"cancelled", engine::KeyCode::Escape, false},
        {"focus lost", engine::KeyCode::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<bool, std::string>> calls;
        auto* kb = QXTouchKeyboard::Open(
            [&](bool done, const std::string& s) { calls.emplace_back(done, s); }, "", 5);
        // A Ref turns false once its object is destroyed, so it can be tested after the ending,
        // when kb must no longer be used.
        engine::Ref<engine::SceneObject> obj = kb->sceneObject();
        EXPECT_EQ(obj->name(), "keyboard");
        kb->keyboard->setText("abcdefg");
        h.Step();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), std::make_pair(false, std::string("abcde")));
        calls.clear();
        if (c.key == engine::KeyCode::None)
            kb->keyboard->Close();
        else
            h.Key(c.key);
        // Three steps leave room for a second ending call, which the size check would catch.
        h.Step(3);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], std::make_pair(c.done, std::string("abcde")));
        EXPECT_FALSE(obj) << "the keyboard object is destroyed";
    }
}

// The action type decides which side a key press reaches. As downs is read only at the end, its
// value of 1 also shows that the earlier Space, sent as a click, did not run the trigger.
TEST_F(UIWidgets, AKeyPressesItsButtonOrPointerDown) {
    auto* obj = engine::SceneObject::Create("Ok");
    auto* button = obj->AddComponent<engine::Button>();
    auto* key = obj->AddComponent<KeyToButton>();
    key->_btn = button;
    key->_keyCode = engine::KeyCode::Space;
    int clicks = 0, downs = 0;
    button->onClick.AddListener([&] { ++clicks; });
    key->_trigger.resize(1);
    key->_trigger[0].AddListener([&] { ++downs; });
    h.Key(engine::KeyCode::Return);
    EXPECT_EQ(clicks, 0);
    h.Key(engine::KeyCode::Space);
    EXPECT_EQ(clicks, 1);
    key->_actionType = KeyToButton::ActionType::PointDown;
    h.Key(engine::KeyCode::Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(UIWidgets, TheSafeAreaPanelTakesANewScreenWithinHalfASecond) {
    auto* o = engine::SceneObject::Create("SafePanel", canvas->transform());
    // Kept inactive while it is put together, so the authored anchors are in place before the
    // fitter's first read, which comes with SetActive(true).
    o->SetActive(false);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.2f, 0.2f};  // as authored, before the first read
    auto* fitter = o->AddComponent<SafeArea>();
    o->SetActive(true);
    EXPECT_EQ(rect->anchorMin, glm::vec2(0, 0)) << "read when created";
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    EXPECT_TRUE(fitter->isHorizontal);

    // A window turned upright: taken at the next half-second read, and then every one after.
    engine::Application::SetScreen(300, 400, 96);
    rect->anchorMax = {0.5f, 0.5f};  // a stand-in, to see when the fitter writes again
    h.StepSeconds(0.3f);
    EXPECT_EQ(rect->anchorMax, glm::vec2(0.5f, 0.5f)) << "not before the next read";
    h.StepSeconds(0.3f);
    EXPECT_EQ(fitter->LastSafeArea.width, 300);
    EXPECT_EQ(fitter->LastSafeArea.height, 400);
    EXPECT_FALSE(fitter->isHorizontal);
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    engine::Application::SetScreen(500, 300, 96);
    // A second change is also picked up, so the reads go on after the first one that found a new
    // screen.
    h.StepSeconds(0.6f);
    EXPECT_EQ(fitter->LastSafeArea.width, 500);
    EXPECT_TRUE(fitter->isHorizontal);
}

}  // namespace
