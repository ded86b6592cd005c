// The keys the game can ask about, named as in designer data ("Escape", "Return",
// "A", "Alpha1", "F1", ...). The window backend maps the system's keys onto them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/reflect/JsonFields.h"
#include "engine/reflect/TypeName.h"

// clang-format off
#define ENGINE_KEY_CODES(KEY_) \
    KEY_(None) KEY_(Backspace) KEY_(Tab) KEY_(Return) KEY_(Escape) KEY_(Space) KEY_(Delete) \
    KEY_(Insert) KEY_(Home) KEY_(End) KEY_(PageUp) KEY_(PageDown) KEY_(UpArrow) KEY_(DownArrow) \
    KEY_(LeftArrow) KEY_(RightArrow) KEY_(Alpha0) KEY_(Alpha1) KEY_(Alpha2) KEY_(Alpha3) \
    KEY_(Alpha4) KEY_(Alpha5) KEY_(Alpha6) KEY_(Alpha7) KEY_(Alpha8) KEY_(Alpha9) KEY_(A) KEY_(B) \
    KEY_(C) KEY_(D) KEY_(E) KEY_(F) KEY_(G) KEY_(H) KEY_(I) KEY_(J) KEY_(K) KEY_(L) KEY_(M) KEY_(N) \
    KEY_(O) KEY_(P) KEY_(Q) KEY_(R) KEY_(S) KEY_(T) KEY_(U) KEY_(V) KEY_(W) KEY_(X) KEY_(Y) KEY_(Z) \
    KEY_(F1) KEY_(F2) KEY_(F3) KEY_(F4) KEY_(F5) KEY_(F6) KEY_(F7) KEY_(F8) KEY_(F9) KEY_(F10) \
    KEY_(F11) KEY_(F12) KEY_(LeftShift) KEY_(RightShift) KEY_(LeftControl) KEY_(RightControl) \
    KEY_(LeftAlt) KEY_(RightAlt) KEY_(Plus) KEY_(Minus) KEY_(Equals) KEY_(Comma) KEY_(Period) \
    KEY_(Slash) KEY_(KeypadEnter) KEY_(KeypadPlus) KEY_(KeypadMinus)
// clang-format on

namespace engine {

#define ENGINE_KEY_ENUM(name) name,
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_ENUM) Count };
#undef ENGINE_KEY_ENUM

constexpr int kKeyCodeCount = int(KeyCode::Count);

#define ENGINE_KEY_ENTRY(name) std::pair<std::string_view, KeyCode>{#name, KeyCode::name},
template <>
struct EnumNames<KeyCode> {
    static constexpr std::array entries{ENGINE_KEY_CODES(ENGINE_KEY_ENTRY)};
};
#undef ENGINE_KEY_ENTRY

// The key of that name, ignoring case ("escape", "<Keyboard>/escape" and "enter" work too).
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine

ENGINE_ENUM_NAME(engine::KeyCode, "engine.KeyCode");
