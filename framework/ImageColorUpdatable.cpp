/*
 * Supplies the two parts the base template leaves open: an immediate first update on enabling, and
 * a gradient position taken from the curve.
 */
#include "framework/ImageColorUpdatable.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(ImageColorUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &ImageColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &ImageColorUpdatable::SetTarget);
}

void ImageColorUpdatable::DoOnEnable() {
    // Must run first, because OnUpdate measures time from the startTime set here.
    GradientColorUpdatable<engine::Image>::DoOnEnable();
    OnUpdate(0, 0, engine::Time::time(), engine::Time::realtimeSinceStartup());
}

float ImageColorUpdatable::GradientPosition(float t) const {
    // A curve value of 1.25 lands at 0.25, and exactly 1 wraps to the gradient's start.
    return CurveClock::Frac(animCurve.Evaluate(t));
}

}  // namespace QXPackage
