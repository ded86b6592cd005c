// Hides its linked objects whenever it is switched off.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace QXPackage {

class DisableLink : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.DisableLink";

    std::vector<engine::Ref<engine::SceneObject>> _target;

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
    }
};

}  // namespace QXPackage
