// The set of named styles immediate-mode controls draw with. The built-in skin
// has the styles "window", "box", "button" and "label"; names are matched
// without regard to case, so "Button" and "Label" find the same styles.
#pragma once

#include <string>
#include <vector>

#include "engine/imgui/GUIStyle.h"

namespace engine {

class GUISkin {
public:
    GUISkin();

    GUIStyle window;
    GUIStyle box;
    GUIStyle button;
    GUIStyle label;
    int fontSize = 13;

    // The style of that name; the label style (with a log line) when none has it.
    const GUIStyle& GetStyle(const std::string& name) const;
    // The style of that name, or null.
    const GUIStyle* FindStyle(const std::string& name) const;
};

}  // namespace engine
