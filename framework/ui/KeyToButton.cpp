/*
 * Lets a key stand in for a button: on the frame the key goes down it runs one callback, then sets
 * the button's animation trigger.
 */
#include "framework/ui/KeyToButton.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"

namespace QXPackage {

ENGINE_REFLECT(KeyToButton) {
    type.BaseType<UpdatableBehaviour>();
}

void KeyToButton::OnUpdate(float, float, float, float) {
    if (_keyCode == engine::KeyCode::None || !engine::Input::GetKeyDown(_keyCode)) return;
    if (_actionType == ActionType::Button) {
        if (_btn) _btn->onClick.Invoke();
    } else if (!_trigger.empty()) {
        // Only the first callback entry runs, and it needs no button to be set.
        _trigger.front().Invoke();
    }
    if (_btn)
        if (auto* animator = _btn->GetComponent<engine::Animator>()) animator->SetTrigger("Pressed");
}

}  // namespace QXPackage
