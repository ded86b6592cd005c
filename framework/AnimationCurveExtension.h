// Preset shapes for animation curves: rise and fall, fall and rise, and both
// shifted a quarter unit earlier; every preset loops after its end.
#pragma once

#include "engine/core/AnimationCurve.h"

namespace QXPackage {

struct AnimationCurveExtension {
    static engine::AnimationCurve& PresetCurve(engine::AnimationCurve& curve, int type);
};

}  // namespace QXPackage
