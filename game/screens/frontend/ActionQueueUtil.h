// Placed on a queued popup's template: when the popup's object is disabled (the
// popup closed) the popup queue moves on, after _delay seconds when set.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class ActionQueueUtil : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ActionQueueUtil";

    float _delay = 0;

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_delay", _delay);
    }
};

}  // namespace QXPackage::Vorlane
