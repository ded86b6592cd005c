// A test scene's patrol: each listed ship patrols the listed waypoints.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QXPackage::Vorlane {

class Ship;

class AIShipController : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.AIShipController";

    std::vector<engine::Ref<Ship>> AIShips;
    std::vector<engine::Ref<engine::Transform>> Waypoints;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("AIShips", AIShips);
        v("Waypoints", Waypoints);
    }
};

}  // namespace QXPackage::Vorlane
