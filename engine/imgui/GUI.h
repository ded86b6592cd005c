// The immediate-mode GUI: controls drawn by code every frame from the OnGUI
// calls of live GuiBehaviours, over the cameras and the canvases. Coordinates
// are screen pixels from the top left. Each pass records what it drew (a box,
// a button, a label, with the colours then current), which the overlay paints
// and tests read; a press of the mouse's first button, or one injected by a
// test, is seen by the first control under it in that pass.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/imgui/GUIContent.h"
#include "engine/imgui/GUISkin.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct GuiDrawCall {
    enum class Kind { Box, Button, Label };
    Kind kind = Kind::Box;
    Rect rect;  // top-left origin, y down
    std::string text;
    std::string tooltip;
    bool hasImage = false;
    std::string style;
    Color contentColor;
    Color backgroundColor;
};

class GUI {
public:
    // Content and background colours of the controls drawn next; color tints both.
    static Color color;
    static Color contentColor;
    static Color backgroundColor;

    static GUISkin& skin();

    static void Box(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const GUIContent& content, const GUIStyle& style);
    // True in the pass that sees a press inside the rectangle.
    static bool Button(const Rect& position, const std::string& text);
    static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static void Label(const Rect& position, const std::string& text);

    // Keyboard focus: the id of the control that holds it (0 none); FocusControl("")
    // takes it from every control.
    static int keyboardControl;
    static void FocusControl(const std::string& name);

    // Runs one pass now: OnGUI of every live GuiBehaviour, in scene order.
    static void RunPass();
    // The calls of the last pass.
    static const std::vector<GuiDrawCall>& drawCalls();
    // A press at that point (top-left pixels) for the next pass.
    static void InjectPress(glm::vec2 point);
    // Colours, focus, skin, calls and presses as at start-up.
    static void Reset();

    // Used by GUILayout: a control recorded at a rectangle, and the pass's press.
    static void Record(GuiDrawCall::Kind kind, const Rect& r, const GUIContent& content,
                       const GUIStyle& style);
    static bool TakePress(const Rect& r);
};

}  // namespace engine
