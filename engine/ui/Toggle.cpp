/*
 * Keeps the on/off state and switches the graphic's Image with it; clicks go through setIsOn,
 * which notifies only on a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REFLECT(Toggle) {
    type.BaseType<Selectable>();
}

void Toggle::setIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    // The graphic is updated first, so listeners find it in the new state.
    ShowGraphic();
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) setIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Image* g = graphic.get()) g->setEnabled(_isOn);
}

}  // namespace engine
