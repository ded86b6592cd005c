/*
 * Keeps the field's text in step with an open TouchScreenKeyboard, the label and the placeholder.
 * A set _keyboard means an edit is in progress: ActivateInputField opens it, Update passes typed
 * text to setText, and DeactivateInputField ends the edit when the keyboard closes or the field is
 * disabled.
 */
#include "engine/ui/InputField.h"

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"

namespace engine {

ENGINE_REFLECT(InputField) {
    type.BaseType<Selectable>();
}

void InputField::setText(std::string text) {
    if (characterLimit > 0) text = Utf8::Prefix(text, size_t(characterLimit));
    if (text == _text) return;
    _text = std::move(text);
    // Otherwise Update would read the old keyboard text on the next frame and undo the change.
    if (_keyboard) _keyboard->setText(_text);
    Show();
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit > 0) text = Utf8::Prefix(text, size_t(characterLimit));
    _text = std::move(text);
    if (_keyboard) _keyboard->setText(_text);
    Show();
}

void InputField::ActivateInputField() {
    if (readOnly || !IsInteractable() || _keyboard) return;
    _before = _text;
    _keyboard = TouchScreenKeyboard::Open(_text, characterLimit);
}

void InputField::DeactivateInputField() {
    if (!_keyboard) return;
    // _keyboard is emptied first, so the setText below leaves the closing keyboard alone and a
    // handler that calls back in finds the edit over.
    auto k = std::move(_keyboard);
    _keyboard.reset();
    if (k->status() == TouchScreenKeyboard::Status::Canceled) setText(_before);
    k->Close();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    if (!_keyboard) return;
    if (_keyboard->text() != _text) setText(_keyboard->text());
    if (!_keyboard->isOpen()) DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated here so that text stored without setText, as through Fields, also reaches the
    // label.
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->text = _text;
    if (Text* p = placeholder.get()) p->setEnabled(_text.empty());
}

}  // namespace engine
