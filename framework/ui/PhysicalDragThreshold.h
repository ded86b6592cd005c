// Sets the event system's drag threshold from a physical distance, so that a
// drag starts after the same finger movement on any screen density.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace QXPackage {

class PhysicalDragThreshold : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.PhysicalDragThreshold";
    static constexpr float inchToCm = 2.54f;

    engine::Ref<engine::EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;

    void Start() override;
    void SetDragThreshold();

    template <class V>
    void Fields(V& v) {
        v("eventSystem", eventSystem);
        v("dragThresholdCM", dragThresholdCM);
    }
};

}  // namespace QXPackage
