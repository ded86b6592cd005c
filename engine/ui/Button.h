// A clickable control: a click (a press and release over it with no drag in
// between) calls onClick while the button is active, enabled and interactable.
// The event system's click goes through the virtual OnPointerClick(), which
// subclasses may replace. Listeners added at run time are not copied with the
// component.
#pragma once

#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "engine.Button";
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) final;
    virtual void OnPointerClick();
    // Clicks the button from code (as keys standing in for a tap do).
    void Press();

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClick);
    }
};

}  // namespace engine
