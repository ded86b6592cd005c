/*
 * Translates between key names and KeyCode values through the one EnumNames table, scanning it in
 * order.
 */
#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // Only the part after the last slash counts: "<Keyboard>/escape" becomes "escape".
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    // These two aliases are not enum names, so the table alone would give None.
    if (SameIgnoringCase(name, "enter")) return KeyCode::Return;
    if (SameIgnoringCase(name, "esc")) return KeyCode::Escape;
    for (auto& [n, k] : EnumNames<KeyCode>::entries)
        if (SameIgnoringCase(n, name)) return k;
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    for (auto& [n, k] : EnumNames<KeyCode>::entries)
        if (k == key) return n;
    return "None";
}

}  // namespace engine
