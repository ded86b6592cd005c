/*
 * Builds the default look of the four built-in styles and finds a style by its name. GetStyle goes
 * through FindStyle and falls back to the label style, so it has a reference to return for any
 * name.
 */
#include "engine/imgui/GUISkin.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter, since std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

GUISkin::GUISkin() : window("window"), box("box"), button("button"), label("label") {
    // The order is left, right, top, bottom, so the window keeps 18 pixels at its top.
    window.padding = {8, 8, 18, 8};
    window.margin = {0, 0, 0, 0};
    window.alignment = TextAnchor::UpperCenter;
    window.stretchWidth = true;
    window.stretchHeight = true;
    box.padding = {4, 4, 4, 4};
    box.margin = {4, 4, 4, 4};
    box.alignment = TextAnchor::UpperCenter;
    button.padding = {6, 6, 3, 3};
    button.margin = {4, 4, 4, 4};
    button.alignment = TextAnchor::MiddleCenter;
    label.padding = {2, 2, 3, 3};
    label.margin = {4, 4, 4, 4};
    label.stretchWidth = true;
}

const GUIStyle* GUISkin::FindStyle(const std::string& name) const {
    for (const GUIStyle* s : {&window, &box, &button, &label})
        if (SameName(s->name, name)) return s;
    return nullptr;
}

const GUIStyle& GUISkin::GetStyle(const std::string& name) const {
    if (const GUIStyle* s = FindStyle(name)) return *s;
    Log::Warningf("GUI style \"{}\" is not in the skin", name);
    return label;
}

}  // namespace engine
