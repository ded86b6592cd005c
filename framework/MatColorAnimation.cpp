/*
 * Colours the material by the fractional part of scaled time: timeScale 0.5 at 3 seconds gives
 * 1.5, so gradient position 0.5.
 */
#include "framework/MatColorAnimation.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(MatColorAnimation) {
    type.BaseType<UpdatableBehaviour>();
}

void MatColorAnimation::OnUpdate(float, float, float currentTime, float) {
    if (mat) mat->SetColor(colorID, gradient.Evaluate(CurveClock::Frac(timeScale * currentTime)));
}

}  // namespace QXPackage
