// The on-screen keyboard as a text-entry request: opening one asks the window
// backend for text input (the system's text entry or on-screen keyboard); typed
// text, Backspace, Return (done) and Escape (cancelled) are applied to it in the
// input phase. Only one is open at a time; opening another closes the first.
#pragma once

#include <memory>
#include <string>

namespace engine {

class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // characterLimit 0 means no limit (counted in characters, not bytes).
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, int characterLimit = 0);
    static std::shared_ptr<TouchScreenKeyboard> active();

    const std::string& text() const { return _text; }
    void setText(std::string text);
    Status status() const { return _status; }
    bool isOpen() const { return _status == Status::Visible; }
    int characterLimit() const { return _limit; }
    // Closes the keyboard; its status becomes LostFocus.
    void Close();

    // Called by the input phase.
    static void UpdateActive();
    static void CloseActive();

private:
    void Finish(Status status);
    std::string _text;
    int _limit = 0;
    Status _status = Status::Visible;
};

}  // namespace engine
