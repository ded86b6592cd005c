/*
 * Stacks buttons and labels in a single column by means of one running height shared by the whole
 * process. BeginPass must zero it before a pass draws anything; each control then takes its
 * rectangle from Place, is recorded with GUI, and a button finally asks GUI for the press.
 */
#include "engine/imgui/GUILayout.h"

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

float g_cursorY = 0;

Rect Place(const GUIContent& content, const GUIStyle& style, float width, float height) {
    int size = style.fontSize > 0 ? style.fontSize : GUI::skin().fontSize;
    if (width <= 0)
        width = float(FontLibrary::RunWidth(0, size, false, content.text) + style.padding.left +
                      style.padding.right);
    // With the skin's button (font 13, padding 3 and 3, margins 4) the height is 13+6+3+3 = 25;
    // the first sits at y 4 and leaves the cursor at 33.
    if (height <= 0) height = float(size + 6 + style.padding.top + style.padding.bottom);
    Rect r{float(style.margin.left), g_cursorY + float(style.margin.top), width, height};
    g_cursorY = r.y + height + float(style.margin.bottom);
    return r;
}

}  // namespace

void GUILayout::BeginPass() {
    g_cursorY = 0;
}

bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, float width, float height) {
    Rect r = Place(content, style, width, height);
    GUI::Record(GuiDrawCall::Kind::Button, r, content, style);
    return GUI::TakePress(r);
}

bool GUILayout::Button(const std::string& text, float width, float height) {
    return Button(GUIContent(text), GUI::skin().button, width, height);
}

void GUILayout::Label(const std::string& text, float width, float height) {
    GUIContent c(text);
    Rect r = Place(c, GUI::skin().label, width, height);
    GUI::Record(GuiDrawCall::Kind::Label, r, c, GUI::skin().label);
}

}  // namespace engine
