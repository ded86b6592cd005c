// Spins a ship showcase from drags: the screens that host a 3D ship view set
// its spin velocity from the drag delta. Only the velocity the info screens set
// is kept here; the showcase turning itself comes with the ship displays.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class DragSpin : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.DragSpin";

    glm::vec2 _spinVelocity{0};

    template <class V>
    void Fields(V& v) {
        v("_spinVelocity", _spinVelocity);
    }
};

}  // namespace QXPackage::Vorlane
