// The hit target of a map unit: a collider's object under the unit, telling the
// projectiles which unit they touched, and showing a hit on the unit's shield.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace QXPackage::Vorlane {

class GridMover;
class ShieldComp;

class UnitCollider : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UnitCollider";

    engine::Ref<GridMover> unit;
    engine::Ref<ShieldComp> _shield;  // the unit's shield effect, when it has one

    void Start() override;
    // Hands the hit position to the shield.
    void OnCollision(glm::vec3 position);

    template <class V>
    void Fields(V& v) {
        v("unit", unit);
        v("_shield", _shield);
    }
};

}  // namespace QXPackage::Vorlane
