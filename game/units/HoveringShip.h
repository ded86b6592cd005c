// Lets a ship model bob gently up and down about where it stands.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class HoveringShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HoveringShip";

    // While this is null, Start and Update do nothing.
    engine::Ref<engine::Transform> shipModel;
    float hoverAmplitude = 0.5f;
    float hoverFrequency = 1;
    // Drawn anew from 0 to 1 by Start, so it is not listed in Fields.
    float hoverOffset = 0;
    // In the parent's space, so the bobbing follows a moving parent.
    glm::vec3 initialPosition{0};

    void Start() override;
    void Update() override;
    // Takes the first child as the model, or null when there are no children.
    void GetShip();

    template <class V>
    void Fields(V& v) {
        v("shipModel", shipModel);
        v("hoverAmplitude", hoverAmplitude);
        v("hoverFrequency", hoverFrequency);
    }
};

}  // namespace QXPackage::Vorlane
