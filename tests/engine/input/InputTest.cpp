// The input state the game reads: touch phases and deltas across frames, the
// mouse as touch 0 and fingers from 1, a press and release inside one frame,
// keys and the back key, the "Cancel" action of the "UI" map, the wheel and
// two-finger pinch as zoom, and text entry through the on-screen keyboard.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    h.TouchDown({10, 20});
    h.Step();
    // Queued input becomes visible with the next step, so each group of events below is followed
    // by one before anything is read.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    h.TouchMove({15, 20});
    h.TouchMove({18, 24});
    // Both moves fall into one frame, so the delta covers them together: (18, 24) - (10, 20) = (8,
    // 4), not just the last part, (3, 4). The start position stays where the touch began.
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(8, 4));
    EXPECT_EQ(Input::GetTouch(0).startPosition, glm::vec2(10, 20));
    h.TouchUp({18, 24});
    // A lifted touch is still listed for one frame, as ended, and is gone with the step after.
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // out of range reads as ended
}

// The two events arrive in one frame but are reported over two, the release a step later, so code
// that watches for Began or Ended sees both.
TEST_F(InputTest, PressAndReleaseWithinOneFrameAreNotLost) {
    h.TouchDown({5, 5});
    h.TouchUp({5, 5});
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    h.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersTakeIdsFromOneAndPinchIsTheirSpread) {
    // The numbers 7 and 9 are the ids the events carry; the game sees fingers 1 and 2 instead,
    // since 0 belongs to the mouse.
    h.TouchDown({100, 100}, 7);
    h.TouchDown({200, 100}, 9);
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::pinchDelta(), 0);
    h.TouchMove({90, 100}, 7);
    h.TouchMove({220, 100}, 9);
    h.Step();
    // The distance between the fingers grows from 100 to 130 (from 90 to 220), which gives 30.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 30);
    h.TouchUp({90, 100}, 7);
    h.Step();
    // The first step reports the lifted finger as ended; the second removes it and frees its id.
    h.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    h.TouchDown({0, 0}, 3);
    h.Step();
    // The new finger is also listed ahead of finger 2, which is still down.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // the freed id is taken again
}

TEST_F(InputTest, WheelIsAZoomGestureAndAScroll) {
    Input::QueueWheel({0, 2});
    h.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));
    // The wheel counts as a pinch scaled by a fixed number of pixels per notch, and like the
    // scroll it lasts one frame.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 2 * Input::wheelPinchPixels());
    h.Step();
    EXPECT_EQ(Input::pinchDelta(), 0);
}

TEST_F(InputTest, KeysAndTheBackKey) {
    Input::QueueKey(KeyCode::Escape, true);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::backKeyPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    h.Step();
    // The press itself is reported for one frame, while GetKey stays true until the release.
    EXPECT_FALSE(Input::backKeyPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::QueueKey(KeyCode::Escape, false);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Names are accepted as a binding path or as a plain key name; "enter" means the Return key,
    // and an unknown name gives None.
    EXPECT_EQ(engine::KeyCodeFromName("<Keyboard>/escape"), KeyCode::Escape);
    EXPECT_EQ(engine::KeyCodeFromName("enter"), KeyCode::Return);
    EXPECT_EQ(engine::KeyCodeFromName("nothing"), KeyCode::None);
}

TEST_F(InputTest, CancelActionOfTheUiMapIsPerformedByEscapeWhileEnabled) {
    auto asset = engine::InputActionAsset::Default();
    auto cancel = asset->FindAction("UI/Cancel");
    ASSERT_TRUE(cancel);
    int performed = 0;
    // The listener holds a reference to the local counter. The counts are read right after each
    // h.Key call, so the key has been processed by the time that returns.
    cancel->AddPerformedListener([&](engine::InputAction&) { ++performed; });
    h.Key(KeyCode::Escape);
    EXPECT_EQ(performed, 0);  // not enabled yet
    asset->FindActionMap("UI")->Enable();
    h.Key(KeyCode::Escape);
    EXPECT_EQ(performed, 1);
    h.Key(KeyCode::Return);
    EXPECT_EQ(performed, 1);
    // Disabling the single action is enough, even though it was enabled through its map.
    cancel->Disable();
    h.Key(KeyCode::Escape);
    EXPECT_EQ(performed, 1);
}

TEST_F(InputTest, KeyboardTakesTypedTextUpToItsLimit) {
    auto k = engine::TouchScreenKeyboard::Open("ab", 5);
    EXPECT_TRUE(Input::textEntryWanted());
    Input::QueueText("cdefg");
    h.Step();
    // The keyboard starts with "ab" and a limit of 5, so only "cde" of the typed text fits and the
    // rest is dropped.
    EXPECT_EQ(k->text(), "abcde");
    h.Key(KeyCode::Backspace);
    EXPECT_EQ(k->text(), "abcd");
    // This character takes three bytes in UTF-8. It still fits after four letters, so the limit
    // counts characters and not bytes, and the Backspace below must remove it whole.
    Input::QueueText("한");
    h.Step();
    EXPECT_EQ(k->text(), "abcd한");
    h.Key(KeyCode::Backspace);
    EXPECT_EQ(k->text(), "abcd");
    // Return ends the entry as done and is not added to the text.
    h.Key(KeyCode::Return);
    EXPECT_EQ(k->status(), engine::TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(Input::textEntryWanted());
}

TEST_F(InputTest, EscapeCancelsTextEntryAndIsNoBackKeyThen) {
    auto k = engine::TouchScreenKeyboard::Open("x");
    Input::QueueKey(KeyCode::Escape, true);
    h.Step();
    EXPECT_EQ(k->status(), engine::TouchScreenKeyboard::Status::Canceled);
    // The open keyboard uses up the Escape press, so a screen that reacts to the back key does not
    // close along with it.
    EXPECT_FALSE(Input::backKeyPressed());
    auto second = engine::TouchScreenKeyboard::Open("y");
    // Only one keyboard is active at a time: opening the third takes the focus from the second,
    // which reports that it lost it.
    auto third = engine::TouchScreenKeyboard::Open("z");
    EXPECT_EQ(second->status(), engine::TouchScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(engine::TouchScreenKeyboard::active(), third);
}

}  // namespace
