// A button that switches its target object on and off.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonToggleObject : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonToggleObject";

    engine::Ref<engine::SceneObject> _target;

    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
    }
};

}  // namespace QXPackage
