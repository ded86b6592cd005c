// Shakes the map camera when its object is switched on (an effect's impact).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class ShakeCam : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShakeCam";
    void OnEnable() override;
    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage::Vorlane
