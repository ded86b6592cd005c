// Controls placed one below the other from the top left of the screen, each
// at the size it asks for (a fixed width and height, or its content's size).
// The flow starts afresh at every pass.
#pragma once

#include <string>

#include "engine/imgui/GUI.h"

namespace engine {

class GUILayout {
public:
    // A button of a fixed size (a size of 0 or less takes the style's default).
    static bool Button(const GUIContent& content, const GUIStyle& style, float width, float height);
    static bool Button(const std::string& text, float width = 0, float height = 0);
    static void Label(const std::string& text, float width = 0, float height = 0);
    // Where the next control goes; RunPass calls it.
    static void BeginPass();
};

}  // namespace engine
