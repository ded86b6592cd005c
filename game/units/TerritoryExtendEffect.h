// The territory-growth effect. Declared here with the call a growing planet
// makes; the effect itself comes with the scene effects.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class TerritoryExtendEffect : public Singleton<TerritoryExtendEffect> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TerritoryExtendEffect";

    // Plays the effect around centerPos for team groupIndex after startDelay seconds.
    void Init(glm::vec3 centerPos, int32_t innerRadius, int32_t newHexaInnerRadius, int32_t outterRadius,
              int32_t groupIndex, float startDelay) {
        (void)centerPos, (void)innerRadius, (void)newHexaInnerRadius, (void)outterRadius, (void)groupIndex,
            (void)startDelay;
    }
};

}  // namespace QXPackage::Vorlane
