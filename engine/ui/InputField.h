// A text box: a click opens text entry (the on-screen keyboard) with the
// current text; typed text shows in its label at once (onValueChanged); Return
// or leaving ends the edit (onEndEdit); Escape cancels it and brings the text
// back to what it was. The placeholder shows while the text is empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TouchScreenKeyboard;

class InputField : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "engine.InputField";
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return _keyboard != nullptr; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("characterLimit", characterLimit);
        v("readOnly", readOnly);
        v("text", _text);
        v("onValueChanged", onValueChanged);
        v("onEndEdit", onEndEdit);
    }

private:
    void Show();
    std::string _text;
    std::string _before;
    std::shared_ptr<TouchScreenKeyboard> _keyboard;
};

}  // namespace engine
