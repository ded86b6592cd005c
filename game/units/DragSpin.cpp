#include "game/units/DragSpin.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void DragSpin::Init() {
    _spinVelocity = {0, 0};
    if (_spinYAnchor) _spinYAnchor->setLocalEulerAngles({0, _initRot.y, 0});
    if (_spinXAnchor) _spinXAnchor->setLocalEulerAngles({_initRot.x, 0, 0});
}

void DragSpin::OnUpdate(float deltaTime, float, float, float) {
    if (_spinXAnchor) _spinXAnchor->Rotate({_spinVelocity.x * _spinSpeed.x, 0, 0});
    if (_spinYAnchor) _spinYAnchor->Rotate({0, _spinVelocity.y * _spinSpeed.y, 0});
    _spinVelocity += (glm::vec2(0) - _spinVelocity) * std::clamp(_spinDeaccel * deltaTime, 0.0f, 1.0f);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DragSpin) {
    type.Method("TestSpin", &QXPackage::Vorlane::DragSpin::TestSpin);
}
