/*
 * Keeps at most one keyboard current and edits its text from the frame's input. Opening or
 * finishing one also sets whether Input wants text entry, which is what makes the window backend
 * start or stop it.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::shared_ptr<TouchScreenKeyboard>& Current() {
    static std::shared_ptr<TouchScreenKeyboard> k;
    return k;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, int characterLimit) {
    CloseActive();
    auto k = std::make_shared<TouchScreenKeyboard>();
    // The limit has to be in place before setText, which cuts the text to it.
    k->_limit = characterLimit < 0 ? 0 : characterLimit;
    k->setText(std::move(text));
    Current() = k;
    Input::setTextEntryWanted(true);
    return k;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::active() {
    return Current();
}

void TouchScreenKeyboard::setText(std::string text) {
    _text = _limit > 0 ? Utf8::Prefix(text, _limit) : std::move(text);
}

void TouchScreenKeyboard::Finish(Status status) {
    // The first outcome stands: closing a keyboard that is already done does not change its
    // status.
    if (_status != Status::Visible) return;
    _status = status;
    if (Current().get() == this) {
        Current().reset();
        Input::setTextEntryWanted(false);
    }
}

void TouchScreenKeyboard::Close() {
    Finish(Status::LostFocus);
}

void TouchScreenKeyboard::CloseActive() {
    if (auto k = Current()) k->Close();
    Current().reset();
    Input::setTextEntryWanted(false);
}

void TouchScreenKeyboard::UpdateActive() {
    // This copy keeps the keyboard alive while Finish drops the shared one.
    auto k = Current();
    if (!k) return;
    if (!Input::inputString().empty()) k->setText(k->_text + Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) k->_text = Utf8::DropLast(k->_text);
    // Checked after the typed text, so characters arriving in the same frame as Return are kept.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        k->Finish(Status::Done);
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Input::SwallowBackKey();
        k->Finish(Status::Canceled);
    }
}

}  // namespace engine
