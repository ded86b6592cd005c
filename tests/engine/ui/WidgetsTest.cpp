// The controls as a player uses them: toggles, sliders dragged from the
// press, input fields typed into and cancelled, dropdowns opened and chosen
// from, scroll views dragged with inertia and spring-back, and designer calls
// of UI events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Target for designer calls: the two methods leave a trace in hits and last, so a test can tell
// which calls ran and with what argument.
class Counter : public engine::Behaviour {
public:
    // Templates name the component by this string. The menu template below uses it twice, as a
    // component type and inside a call's target, so a change here must be made there too.
    static constexpr std::string_view ClassName = "tests.UiCounter";
    int hits = 0;
    std::string last;
    void Hit() { ++hits; }
    void Named(std::string s) { last = s; }
};

}  // namespace

// Ties the method names that designer calls carry as strings to the real methods. A test below
// relies on "Missing" not being registered here.
ENGINE_REFLECT(Counter) {
    type.Method("Hit", &Counter::Hit);
    type.Method("Named", &Counter::Named);
}

namespace {

// The harness h and the helpers Box and Rect come from the shared fixture. Positions and touches
// use the same pixels, with y growing upwards.
class WidgetsTest : public testing_ui::UiFixture {};

// Nothing sets the toggle beforehand, and it starts on: the first tap turns it off and the second
// on again, which gives the reports false, true.
TEST_F(WidgetsTest, ToggleFlipsShowsItsGraphicAndReports) {
    auto* bg = Box("toggle", 0, 0, 50, 50);
    // The mark is a child covering 10 to 40 on both axes, so the first touch at (25, 25) lies over
    // it as well as over the background, and the toggle on the parent must still react.
    auto* check = Box("check", 10, 10, 30, 30, engine::Color::White(), bg->transform());
    auto* toggle = bg->sceneObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    h.Touch({25, 25});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    h.Touch({25, 25});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // This is a real change, from on to off, so the unchanged count of two shows that the report
    // was held back and not that there was nothing to report.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
}

// The value comes from the pointer's place on the track, x / 200 * 10, rounded to a whole number.
// It is set on the press itself, before any movement.
TEST_F(WidgetsTest, SliderFollowsThePointerFromThePressWithoutThreshold) {
    auto* track = Rect("slider", 0, 0, 200, 20);
    auto* slider = track->sceneObject()->AddComponent<engine::Slider>();
    // The fill has no size of its own. The slider drives its right anchor with the value as a
    // share of the range, so 10 of 10 gives 1 and 0 gives 0.
    auto* fill = Rect("fill", 0, 0, 0, 0, track->transform());
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The track is a bare rectangle, so this child image covering it takes the touches; they have
    // to reach the slider on the parent.
    Box("hit", 0, 0, 200, 20, engine::Color::White(), track->transform())->raycastTarget = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    h.TouchDown({50, 10});
    h.Step();
    // The raw value is exactly 2.5, so halves must round up here; rounding halves to the even
    // number would give 2.
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 50/200 of 10, rounded
    // At 52 the raw value is 2.6, which still rounds to 3. Since nothing changes, no report is
    // sent, and the list at the end holds a single 3.
    h.TouchMove({52, 10});                // two pixels: below the drag threshold, but sliders drag at once
    h.Step();
    h.TouchMove({190, 10});
    h.Step();
    // 190/200 of 10 is 9.5, again a half that rounds up.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
    h.TouchUp({190, 10});
    h.Step();
    // A value set from code is clamped to the range, whose lower end is 0 here, and it is reported
    // to listeners just like a drag.
    slider->setValue(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0);
    EXPECT_EQ(values, (std::vector<float>{3, 10, 0}));
}

// Two editing sessions on one field: the first ends with Return and keeps the typed text, the
// second is cancelled with Escape and leaves the text of the first.
TEST_F(WidgetsTest, InputFieldTypesEndsAndCancels) {
    auto* box = Box("field", 0, 0, 200, 40);
    auto* label = Rect("label", 0, 0, 200, 40, box->transform())->sceneObject()->AddComponent<engine::Text>();
    auto* hint = Rect("hint", 0, 0, 200, 40, box->transform())->sceneObject()->AddComponent<engine::Text>();
    auto* field = box->sceneObject()->AddComponent<engine::InputField>();
    field->textComponent = label;
    field->placeholder = hint;
    // "Admiral" has seven letters, so the last one is dropped and "Admira" remains.
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    // A frame passes before the hint is checked, so the field can match it to its empty text.
    h.Step();
    EXPECT_TRUE(hint->enabled());
    h.Touch({100, 20});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(engine::Input::textEntryWanted());
    // Text is queued as input and reaches the focused field in a later frame, so frames must run
    // before the result is read.
    engine::Input::QueueText("Admiral");
    h.Step();
    h.Step();
    EXPECT_EQ(field->text(), "Admira");
    EXPECT_EQ(label->text, "Admira");
    EXPECT_FALSE(hint->enabled());
    // Return gives up the focus and reports the end of the edit once, with the shortened text.
    h.Key(engine::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Admira"}));

    h.Touch({100, 20});
    engine::Input::QueueText("xx");
    h.Step();
    // Escape restores the text the field had when it was focused. A cancelled edit is still an
    // end, so onEndEdit fires a second time.
    h.Key(engine::KeyCode::Escape);
    EXPECT_EQ(field->text(), "Admira");
    EXPECT_EQ(ended.size(), 2u);
}

// The control covers 100 to 250 across and 200 to 240 up, and its list hangs below that. Choosing
// an item sets the value, reports it, updates the caption and closes the list in one tap.
TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses) {
    auto* box = Box("dropdown", 100, 200, 150, 40);
    auto* caption =
        Rect("caption", 0, 0, 150, 40, box->transform())->sceneObject()->AddComponent<engine::Text>();
    auto* dd = box->sceneObject()->AddComponent<engine::Dropdown>();
    dd->captionText = caption;
    dd->options = {{"Easy", nullptr}, {"Normal", nullptr}, {"Hard", nullptr}};
    // With this height the items cover 170 to 200, 140 to 170 and 110 to 140. The tap at 200 - 75
    // = 125 therefore lands in the middle of the third.
    dd->itemHeight = 30;
    // -1 is no option's index, so a 2 later on can only have come from the listener.
    int changed = -1;
    dd->onValueChanged.AddListener([&](int v) { changed = v; });
    // No value is set, so after one frame the caption shows the first option.
    h.Step();
    EXPECT_EQ(caption->text, "Easy");
    h.Touch({150, 220});
    ASSERT_TRUE(dd->isShown());
    // Items run down from the control's bottom edge: the third one is 60..90 below it.
    h.Touch({150, 200 - 75});
    EXPECT_FALSE(dd->isShown());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(caption->text, "Hard");
    // A tap beside the open list closes it and chooses nothing.
    h.Touch({150, 220});
    // (380, 20) is right of both the control and its list, which end at 250, so this tap can
    // choose no item.
    h.Touch({380, 20});
    h.Step();
    EXPECT_FALSE(dd->isShown());
    EXPECT_EQ(dd->value(), 2);
}

// The content is 400 high in a view of 100, so it can travel 300. With its pivot at the top, y =
// 100 shows the start of the content (normalized 1) and y = 400 its end (normalized 0).
TEST_F(WidgetsTest, ScrollViewDragsGlidesAndSpringsBack) {
    auto* view = Box("view", 0, 0, 100, 100);
    auto* content = Rect("content", 0, -300, 100, 400, view->transform());
    // The position is measured to the pivot, so it is set anew on the next line once the pivot has
    // moved to the top left corner.
    content->pivot = {0, 1};
    content->anchoredPosition = {0, 100};  // top edge at the view's top
    Box("cell", 0, 0, 100, 400, engine::Color::White(), content->transform());
    auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // Leaves vertical movement as the only kind, so the checks on y tell the whole story.
    scroll->horizontal = false;
    h.Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    // Drag up by 100: the content follows the whole way from the press.
    h.TouchDown({50, 20});
    h.Step();
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 20 take the pointer from 20 to 120 and the content from 100 to 200. The
        // last one is beyond the view's top edge at 100, and the drag must hold on there.
        h.TouchMove({50, 20 + 20.0f * float(i)});
        h.Step();
    }
    float afterDrag = content->anchoredPosition.y;
    EXPECT_NEAR(afterDrag, 200, 0.01f);
    h.TouchUp({50, 120});
    h.Step();
    h.StepSeconds(0.2f);
    EXPECT_GT(content->anchoredPosition.y, afterDrag);  // inertia
    // Long enough for the glide to die out, so the pulls that follow start from rest.
    h.StepSeconds(3);
    EXPECT_NEAR(scroll->velocity.y, 0, 1e-3);
    // Pulled past the top it springs back.
    h.Drag({50, 80}, {50, 0}, 4);
    // Each pull moves down by 80, so the four make 320, more than the whole travel of 300. The
    // content thus passes its top wherever the glide left it.
    h.Drag({50, 80}, {50, 0}, 4);
    h.Drag({50, 80}, {50, 0}, 4);
    h.Drag({50, 80}, {50, 0}, 4);
    // Below 100 the content's top edge hangs under the view's top, a place it may hold only for a
    // while.
    EXPECT_LT(content->anchoredPosition.y, 100);
    h.StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition.y, 100, 0.5f);
    // Position 0 is the end of the content: the start at 100 plus the travel of 300 gives 400.
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition.y, 400, 0.01f);
}

// A UI event holds two kinds of receiver: designer calls, which are data (target, method name,
// argument), and code listeners. One press runs the calls first, then the listeners, and a clone
// takes over just the data.
TEST_F(WidgetsTest, DesignerCallsRunBeforeCodeListenersAndCopiesKeepOnlyThem) {
    auto* img = Box("button", 0, 0, 100, 100);
    auto* counter = img->sceneObject()->AddComponent<Counter>();
    auto* button = img->sceneObject()->AddComponent<engine::Button>();
    button->onClick.calls.push_back({counter, "Hit", ""});
    button->onClick.calls.push_back({counter, "Named", "BACK"});
    // A call to an unknown method is logged and passed over; the code listener that comes after it
    // still runs.
    button->onClick.calls.push_back({counter, "Missing", ""});
    int code = 0;
    // Copies the count as it stands when the listener runs: 1 if the designer call came first, 0
    // if the listener had been earlier.
    button->onClick.AddListener([&] { code = counter->hits; });
    h.Touch({50, 50});
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->last, "BACK");
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(h.log.Contains("has no method 'Missing'"));
    // Cloning from the button brings its whole object along, with a Counter of its own.
    auto* copy = engine::Instantiate(button);
    // Code listeners stay behind with the original; the lambda here holds references to locals of
    // this test.
    EXPECT_EQ(copy->onClick.listenerCount(), 0);
    ASSERT_EQ(copy->onClick.calls.size(), 3u);
    // The target is moved over to the clone's own Counter. Had it kept pointing at the original,
    // pressing the copy would raise the wrong count.
    EXPECT_EQ(copy->onClick.calls[0].target.get(), copy->GetComponent<Counter>());
}

}  // namespace

namespace {

// A menu template as designers write it: a canvas, a button with a designer call.
constexpr const char* kMenuTemplate = R"({"type": "engine.Template", "root": {
  "name": "Menu",
  "components": [{"type": "engine.Canvas", "fields": {"referenceResolution": [0, 0], "sortingOrder": 3}},
                 {"type": "engine.RectTransform"}],
  "children": [{"name": "Ok", "components": [
      {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "sizeDelta": [100, 50]}},
      {"type": "engine.Image", "fields": {"color": "#FF0000", "type": 3, "fillAmount": 0.5}},
      {"type": "tests.UiCounter"},
      {"type": "engine.Button", "fields": {"pressedColor": "#808080",
          "onClick": {"calls": [{"target": "Ok:tests.UiCounter", "method": "Hit"}]}}},
      {"type": "engine.Text", "fields": {"text": "<sprite name=star>OK", "alignment": 4, "wordWrapping": false}}]}]
}})";

// Writes the menu template into the harness's directory and makes that the resource directory for
// the length of one test.
class UiTemplateTest : public ::testing::Test {
protected:
    // h is declared before previous and so exists first; previous holds the directory that was set
    // once the harness was up.
    UiTemplateTest() : previous(engine::Paths::ResourceDir()) {
        std::filesystem::create_directories(h.dir() / "res" / "UI");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(h.dir() / "res" / "UI" / "Menu.json") << kMenuTemplate;
        engine::Paths::SetResourceDir(h.dir() / "res");
        // The cache is static and could still hold resources read from another directory. It is
        // cleared again on the way out, so later tests don't get this menu.
        engine::Resources::ClearCache();
    }
    ~UiTemplateTest() override {
        engine::Paths::SetResourceDir(previous);
        engine::Resources::ClearCache();
    }
    engine::testing::Harness h;
    std::filesystem::path previous;
};

// Runs the whole path from JSON to a press: load the prototype, clone it, touch the clone's button
// and see the named method run on the clone.
TEST_F(UiTemplateTest, MenuLoadsFromItsTemplateAndItsButtonCallsTheDesignersMethod) {
    engine::Application::SetScreen(400, 300, 96);
    // The path is relative to the resource directory and has no file extension.
    auto* proto = engine::Resources::LoadTemplate("UI/Menu");
    ASSERT_TRUE(proto);
    EXPECT_FALSE(h.log.HasErrors());
    auto* menu = engine::Instantiate(proto);
    EXPECT_EQ(menu->GetComponent<engine::Canvas>()->sortingOrder, 3);
    auto* ok = menu->transform()->Find("Ok")->sceneObject();
    // The template gives the image type as the number 3, which must arrive as Filled.
    EXPECT_EQ(ok->GetComponent<engine::Image>()->type, engine::ImageType::Filled);
    // Hex 80 is 128, so each channel is 128/255. The string has no alpha part, which makes the
    // colour opaque.
    EXPECT_EQ(ok->GetComponent<engine::Button>()->pressedColor,
              (engine::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    // Anchors and pivot at 0 put the 100 by 50 button in the bottom left corner, so this is its
    // centre.
    h.Touch({50, 25});
    EXPECT_EQ(ok->GetComponent<Counter>()->hits, 1);
    // The target written as text in the template must point into the clone; the prototype's own
    // counter stays untouched.
    EXPECT_EQ(proto->transform()->Find("Ok")->sceneObject()->GetComponent<Counter>()->hits, 0);
}

}  // namespace
