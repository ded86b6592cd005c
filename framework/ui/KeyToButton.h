// A key that presses a button: when the key goes down, the button's click (or
// the first pointer-down callback of its trigger) runs, and a button animator
// plays its "Pressed" state.
#pragma once

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class KeyToButton : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.KeyToButton";
    enum class ActionType { Button = 0, PointDown = 1 };

    engine::Ref<engine::Button> _btn;
    // The pointer-down callbacks of the button's event trigger, in order.
    std::vector<engine::UiEvent<>> _trigger;
    ActionType _actionType = ActionType::Button;
    engine::KeyCode _keyCode = engine::KeyCode::None;

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("_btn", _btn);
        v("_trigger", _trigger);
        v("_actionType", _actionType);
        v("_keyCode", _keyCode);
    }
};

}  // namespace QXPackage
