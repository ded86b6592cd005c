/*
 * Blends from _rot1 to _rot2 by one draw: between (0, 0, 0) and (0, 90, 180), a share of 0.5 gives
 * (0, 45, 90).
 */
#include "game/units/RandomTransform.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void RandomTransform::OnEnable() {
    if (!_aRotate) return;
    float r = engine::Random::Shared().Range(0.0f, 1.0f);
    _aRotate->setLocalEulerAngles(_rot1 + (_rot2 - _rot1) * r);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::RandomTransform) {}
