// What a finder window draws with: the include/exclude toggle, the colour
// states, the icon tables and an object's box from its meshes.
#include "samples/scoutry/Base.h"

#include "engine/core/Color.h"
#include "engine/imgui/GUI.h"
#include "engine/imgui/GuiBehaviour.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

namespace Scoutry = Quenby::Scoutry;
using engine::Color;
using engine::GUI;

// Draws the toggle every pass, as a finder window does.
class ExcludeToggle : public engine::GuiBehaviour {
public:
    static constexpr std::string_view ClassName = "tests.ExcludeToggle";
    // The member itself is passed, so a click's change is kept for the next pass.
    void OnGUI() override { Scoutry::Base::DrawExclude(exclude); }
    bool exclude = false;
};

// The GUI state and the finder's icon tables are static, so both are cleared before and after each
// test. The check that nothing is loaded yet relies on this.
class FinderGuiTest : public ArrangeWorld {
protected:
    FinderGuiTest() {
        GUI::Reset();
        Scoutry::Base::Forget();
    }
    ~FinderGuiTest() override {
        GUI::Reset();
        Scoutry::Base::Forget();
    }
};

TEST_F(FinderGuiTest, TheToggleFlipsOnAClickAndDropsTheKeyboardFocus) {
    auto* toggle = Empty("Window")->AddComponent<ExcludeToggle>();
    h.Step();
    ASSERT_EQ(GUI::drawCalls().size(), 1u);
    // This refers into the recorded calls, which the next Step replaces. It is therefore used only
    // up to that Step, and the list is read afresh afterwards.
    const auto& button = GUI::drawCalls()[0];
    EXPECT_EQ(button.rect.width, 22);
    EXPECT_EQ(button.rect.height, 22);
    EXPECT_EQ(button.style, "thinBtn");
    EXPECT_EQ(button.tooltip, "Include");
    // Any value other than 0 will do here; it makes the loss of focus visible after the click.
    GUI::keyboardControl = 7;
    GUI::InjectPress(button.rect.center());
    h.Step();
    EXPECT_TRUE(toggle->exclude);
    EXPECT_EQ(GUI::keyboardControl, 0);
    // The click changes the flag during one pass, so the new tooltip is looked for in the pass
    // after it.
    h.Step();
    EXPECT_EQ(GUI::drawCalls()[0].tooltip, "Exclude");
    GUI::InjectPress({500, 500});  // beside the button
    h.Step();
    EXPECT_TRUE(toggle->exclude);
}

TEST_F(FinderGuiTest, ColourStatesFollowTheirTable) {
    const Color grey{0.5f, 0.5f, 0.5f, 1}, light{0.7f, 0.7f, 0.7f, 1}, blue{0.6f, 0.8f, 1, 1};
    const Color saved{0.2f, 0.3f, 0.4f, 1}, savedContent{0.9f, 0.8f, 0.7f, 1};
    GUI::backgroundColor = saved;
    GUI::contentColor = savedContent;
    // The colours must be saved before the cases run: "disable on" and the final RestoreGUIColor
    // both bring back what is stored here.
    Scoutry::Base::SaveGUIColor();
    struct Case {
        const char* name;
        void (*apply)();
        Color background, content;
    } cases[] = {
        {"green on", [] { Scoutry::Base::ChangeGUIGreen(true); }, {0, 1, 0, 1}, {0, 1, 0, 1}},
        {"green off", [] { Scoutry::Base::ChangeGUIGreen(false); }, grey, grey},
        {"selection",
         [] { Scoutry::Base::ChangeGUIColorSelection(true, true); },
         {0.5f, 0.7f, 0.9f, 1},
         Color::White()},
        {"selection off", [] { Scoutry::Base::ChangeGUIColorSelection(false, false); }, grey, grey},
        {"name on", [] { Scoutry::Base::ChangeGUIColorSelectionName(true); }, blue, Color::White()},
        {"name off", [] { Scoutry::Base::ChangeGUIColorSelectionName(false); }, Color::White(),
         Color::White()},
        {"disable on", [] { Scoutry::Base::ChangeGUIColorDisable(true); }, saved, savedContent},
        {"disable off", [] { Scoutry::Base::ChangeGUIColorDisable(false); }, light, light},
    };
    // Nothing is reset between the cases, so each call must set both colours whatever the one
    // before it left behind.
    for (auto& c : cases) {
        c.apply();
        EXPECT_EQ(GUI::backgroundColor, c.background) << c.name;
        EXPECT_EQ(GUI::contentColor, c.content) << c.name;
    }
    // Black is used by none of the states above, so a call that wrongly wrote the background would
    // show.
    GUI::backgroundColor = Color::Black();
    Scoutry::Base::ChangeGUIContentsBlue(false);
    EXPECT_EQ(GUI::contentColor, light);
    EXPECT_EQ(GUI::backgroundColor, Color::Black());  // unchanged
    Scoutry::Base::ChangeGUIColorRemover(true);
    EXPECT_EQ(GUI::contentColor, blue);
    Scoutry::Base::RestoreGUIColor();
    EXPECT_EQ(GUI::backgroundColor, saved);
    EXPECT_EQ(GUI::contentColor, savedContent);
}

TEST_F(FinderGuiTest, IconsCarryTheirTooltipsAndUnknownKeysAreSafe) {
    // The tables are filled on first use: the Icon call below is what turns loaded() true.
    EXPECT_FALSE(Scoutry::Base::loaded());
    EXPECT_EQ(Scoutry::Base::Icon("regex").tooltip, "RegEx");
    EXPECT_TRUE(Scoutry::Base::loaded());
    EXPECT_EQ(Scoutry::Base::Icon("mark2-0").tooltip, "Enable");
    EXPECT_EQ(Scoutry::Base::Icon("mark3-1").tooltip, "Disable");
    EXPECT_EQ(Scoutry::Base::Icon("markSelect3").tooltip, "Select All Red");
    // The icon and the texture lookup must hand out the same texture, not two equal ones.
    EXPECT_EQ(Scoutry::Base::Icon("mark1-1").image, Scoutry::Base::GetTex("mark1-1"));
    EXPECT_EQ(Scoutry::Base::GetStyle("richLbl").richText, true);
    EXPECT_EQ(Scoutry::Base::GetStyle("leftBtn").alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(Scoutry::Base::GetStyle("thinBtn").padding, engine::RectOffset(0, 0, 0, 0));
    // An unknown key gives an icon without an image, and a log line names the key.
    EXPECT_EQ(Scoutry::Base::Icon("nothing").image, nullptr);
    EXPECT_EQ(Scoutry::Base::GetTex("nothing"), nullptr);
    EXPECT_TRUE(h.log.Contains("finder icon \"nothing\" is unknown"));
}

TEST_F(FinderGuiTest, AnObjectsBoxTakesTheMeshesOwnSizesAtTheirRenderersCentres) {
    // The mesh of size 2 at x = 10 covers 9 to 11, and the child of size 1 at x = 20 covers 19.5
    // to 20.5, so together they span 9 to 20.5. If the scale of 3 counted, the first box alone
    // would reach from 7 to 13.
    auto* o = Box("O", {10, 0, 0}, glm::vec3(2));
    o->transform()->setLocalScale(glm::vec3(3));  // the unscaled mesh size still counts
    Box("Child", {20, 0, 0}, glm::vec3(1), o);
    auto box = Scoutry::Base::GetObjectBounds(o);
    EXPECT_THAT(box.min(), Near3(glm::vec3(9, -1, -1), 1e-4f));
    EXPECT_THAT(box.max(), Near3(glm::vec3(20.5f, 1, 1), 1e-4f));
    // With no mesh to measure, the box has no size and sits at the object's own position.
    auto* bare = Empty("Bare", {4, 5, 6});
    EXPECT_EQ(Scoutry::Base::GetObjectBounds(bare).center, glm::vec3(4, 5, 6));
    EXPECT_EQ(Scoutry::Base::GetObjectBounds(bare).size, glm::vec3(0));
}

}  // namespace
}  // namespace arrange_test
