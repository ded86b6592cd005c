/*
 * Runs one text entry from opening to its last callback: Open creates a host object, Init stores
 * the callback and the limit and opens the keyboard, and Update then polls it. The object destroys
 * itself once the keyboard is no longer visible, so the pointer from Open must not be used after
 * the final callback.
 */
#include "framework/ui/QXTouchKeyboard.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(QXTouchKeyboard) {}

QXTouchKeyboard* QXTouchKeyboard::Open(Callback callback, const std::string& defaultText, int maxLength) {
    auto* comp = engine::SceneObject::Create("keyboard")->AddComponent<QXTouchKeyboard>();
    comp->Init(std::move(callback), defaultText, maxLength);
    return comp;
}

void QXTouchKeyboard::Init(Callback callback, const std::string& defaultText, int maxLength) {
    _callback = std::move(callback);
    maxStringLength = maxLength;
    keyboard = engine::TouchScreenKeyboard::Open(defaultText);
}

std::string QXTouchKeyboard::GetSizedLength(const std::string& text) const {
    if (text.empty() || maxStringLength <= 0) return text;
    // Counted in characters: a UTF-8 sequence is never split.
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them and are not counted.
        // With a limit of 2, "aéb" (4 bytes) stops at the b, index 3, and gives "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == maxStringLength) return text.substr(0, i);
        ++chars;
    }
    return text;
}

void QXTouchKeyboard::Update() {
    if (!keyboard || _ended) return;
    std::string text = GetSizedLength(keyboard->text());
    auto status = keyboard->status();
    if (status == engine::TouchScreenKeyboard::Status::Visible) {
        if (_callback) _callback(false, text);
        return;
    }
    // Done, cancelled or focus lost: the keyboard is over and so is this object.
    _ended = true;
    if (_callback) _callback(status == engine::TouchScreenKeyboard::Status::Done, text);
    engine::Destroy(sceneObject());
}

}  // namespace QXPackage
