// A small hint that shows its tip object after a delay, and holds back while
// the tip manager waits for its open tips to close; it shows once they all are.
// ActiveTip and DeactiveTip switch the hint's own object, the close after a
// short fade time.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {
class UITipManager;
}

namespace QXPackage::Pellon {

class UIMiniTip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.UIMiniTip";
    enum : int32_t { Idle = 0, Opening = 1, Closing = 2 };

    engine::Ref<engine::SceneObject> _target;
    float _delayTime = 0;
    int32_t _state = Idle;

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
    engine::Ref<UITipManager> _listening;
};

}  // namespace QXPackage::Pellon
