// What an arranging tool window draws with: the colour helpers, the tables of
// pictures, icons and styles (all of whose pictures the build makes) and the
// layer-mask field over the named layers.
#include "engine/core/LayerMask.h"
#include "engine/imgui/GUI.h"
#include "samples/layvex/Base.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using engine::Color;
using engine::GUI;
using Quenby::Layvex::Base;

// GUI colours and layer names are shared by the whole process, so each test starts from reset
// colours and hands both back clean.
class ToolGuiTest : public ArrangeWorld {
protected:
    ToolGuiTest() { GUI::Reset(); }
    ~ToolGuiTest() override {
        GUI::Reset();
        // A layer named by one test would otherwise add its bit to the masks that later tests
        // expect.
        engine::LayerMask::ResetNames();
    }
};

TEST_F(ToolGuiTest, ColourHelpersSetAndRestoreTheGuiColours) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, off{0.5f, 0.5f, 0.5f, 1};
    GUI::contentColor = Color{0.1f, 0.2f, 0.3f, 1};
    GUI::backgroundColor = Color{0.4f, 0.5f, 0.6f, 1};
    // Remembers both colours at once. This has to come before the setters, since some of them and
    // the final restore fall back on what is saved here.
    Base::SaveGUIColor();
    // With false the second colour is used, and it goes to text and background alike.
    Base::SetGUIColor(red, blue, false);
    EXPECT_EQ(GUI::contentColor, blue);
    EXPECT_EQ(GUI::backgroundColor, blue);
    Base::SetGUIBgColor(red, true);
    EXPECT_EQ(GUI::backgroundColor, red);
    Base::SetGUIBgColor(red, false);  // back to the remembered one
    EXPECT_EQ(GUI::backgroundColor, (Color{0.4f, 0.5f, 0.6f, 1}));
    Base::SetGUIContentsColor(red, blue, true);
    EXPECT_EQ(GUI::contentColor, red);
    struct Case {
        // Plain function pointers, so helpers with the same signature can share one loop.
        void (*apply)(bool);
        bool on;
        Color background;
    } cases[] = {{Base::SetToggleGUIColor, true, {0, 1, 0, 1}},
                 {Base::SetToggleGUIColor2, false, off},
                 {Base::SetToggleGUIColorWhite, true, Color::White()},
                 {Base::SetToggleGUIColorYellow, true, {1, 0.92156863f, 0.015686275f, 1}},
                 {Base::SetToggleGUIColorYellow, false, off}};
    for (auto& c : cases) {
        c.apply(c.on);
        EXPECT_EQ(GUI::backgroundColor, c.background);
    }
    Base::SetSelectionGUIColor();
    EXPECT_EQ(GUI::backgroundColor, (Color{1, 0.9f, 0.1f, 1}));
    // Goes back to the colours saved at the start, not to those before the last call, however many
    // setters ran in between.
    Base::RestoreGUIColor();
    EXPECT_EQ(GUI::contentColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(GUI::backgroundColor, (Color{0.4f, 0.5f, 0.6f, 1}));
}

TEST_F(ToolGuiTest, TheTablesHoldTheirIconsStylesAndPicturesWithoutAnError) {
    Base::LoadContents();
    EXPECT_FALSE(h.log.HasErrors()) << "a picture of the tools is missing";
    EXPECT_EQ(Base::Icon("hexaDist").tooltip, "Hexa Dist");
    EXPECT_EQ(Base::Icon("includeEndAngle").tooltip, "include End Angle");
    EXPECT_EQ(Base::Icon("physics").tooltip, "");
    EXPECT_EQ(Base::Icon("reset").image->file, "Quenby/Layvex/init.png");
    EXPECT_GT(Base::Icon("reset").image->width, 0);
    EXPECT_EQ(Base::Tex("rollOpen")->file, "Quenby/Layvex/rollout-open.png");
    EXPECT_EQ(Base::Style("btnRect").fontSize, 11);
    EXPECT_EQ(Base::Style("btnRect").imagePosition, engine::ImagePosition::ImageAbove);
    EXPECT_EQ(Base::Style("group").margin, engine::RectOffset(10, 5, 5, 5));
    EXPECT_FALSE(Base::Style("groupThin").stretchHeight);
    EXPECT_EQ(Base::Style("rightThin").alignment, engine::TextAnchor::MiddleRight);
    // An unknown name still yields an icon entry, only with no picture, while Tex returns a null
    // pointer. Callers of Tex must check the result itself.
    EXPECT_EQ(Base::Icon("nothing").image, nullptr);
    EXPECT_EQ(Base::Tex("nothing"), nullptr);
}

TEST_F(ToolGuiTest, LayerMaskFieldClearsTheBitsOfUnnamedLayers) {
    engine::LayerMask::SetLayerName(8, "Ship");
    // All bits set, so every unnamed layer is present in the input and has to be cleared.
    int all = -1;
    // Layers 0, 1, 2, 4 and 5 have names without any setup, and 8 was named above: 55 + 256 = 311.
    int expected = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4) | (1 << 5) | (1 << 8);
    EXPECT_EQ(Base::LayerMaskField("Layers", all, 0), expected);
    // Bit 3 has no name and is dropped: 8 + 256 becomes 256.
    EXPECT_EQ(Base::LayerMaskField("Layers", (1 << 3) | (1 << 8), 0), 1 << 8);
    EXPECT_EQ(Base::LayerMaskField("Layers", 0, 0), 0);
}

}  // namespace
}  // namespace arrange_test
