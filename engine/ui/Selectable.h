// The base of the UI controls: whether it takes input (its own switch and every
// canvas group above), and the colour tint of its target graphic by state
// (normal, pressed, disabled), kept up to date every frame.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "engine.Selectable";
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Image> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own switch and the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("transition", transition);
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }

protected:
    void ApplyTint();
    bool _pressed = false;
};

}  // namespace engine
