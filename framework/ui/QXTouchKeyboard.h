// The on-screen text keyboard as a short-lived object: it hands the typed text
// (cut to the maximum length) to its callback every frame with done = false,
// and once with done = true when the player confirms. A keyboard cancelled or
// closed by losing focus ends with one (false, text) and goes away too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace QXPackage {

class QXTouchKeyboard : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.QXTouchKeyboard";
    using Callback = std::function<void(bool done, const std::string& text)>;

    Callback _callback;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
    int maxStringLength = 0;

    static QXTouchKeyboard* Open(Callback callback, const std::string& defaultText, int maxLength);
    void Init(Callback callback, const std::string& defaultText, int maxLength);
    // The text cut to maxStringLength characters (0 keeps it whole).
    std::string GetSizedLength(const std::string& text) const;

    void Update() override;

private:
    bool _ended = false;
};

}  // namespace QXPackage
