// A small tip that shows itself `_delayTime` seconds (real time) after it is
// enabled, but only once the tip manager has no tips waiting to be closed; it
// tries again each time the manager reports every open tip closed.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"

namespace QXPackage::Pellon {

class UIMiniTip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.UIMiniTip";
    enum State { Idle = 0, Opening = 1, Closing = 2 };

    engine::Ref<engine::SceneObject> _target;
    float _delayTime = 0;
    int _state = Idle;

    void OnEnable() override;
    void OnDisable() override;
    void EnableTip();
    void ActiveTip();
    void DeactiveTip();
    void OnAllOpenedTipClose();

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_delayTime", _delayTime);
    }

private:
    engine::Routine ShowLater();
    engine::Routine HideLater();
    void Stop(engine::RoutineHandle& handle);
    engine::RoutineHandle _open;
    engine::RoutineHandle _close;
    bool _listening = false;
};

}  // namespace QXPackage::Pellon
