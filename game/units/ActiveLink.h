// Switches its linked objects on and off together with its own object.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace QXPackage::Vorlane {

class ActiveLink : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ActiveLink";
    std::vector<engine::Ref<engine::SceneObject>> _target;

    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
    }

private:
    void Set(bool on) {
        for (auto& t : _target)
            if (t) t->SetActive(on);
    }
};

}  // namespace QXPackage::Vorlane
