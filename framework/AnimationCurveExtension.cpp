/*
 * Overwrites a curve's keys with one of four presets and hands the same curve back.
 */
#include "framework/AnimationCurveExtension.h"

namespace QXPackage {

engine::AnimationCurve& AnimationCurveExtension::PresetCurve(engine::AnimationCurve& curve, int type) {
    // Set before the switch, so an unknown type keeps its keys but still loops.
    curve.postWrapMode = engine::WrapMode::Loop;
    switch (type) {
        case 0:
            curve.keys = {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
            break;
        case 1:
            curve.keys = {{0, 1, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}};
            break;
        case 2:
            // Starting at -0.25 puts time 0 midway through the rise.
            curve.keys = {{-0.25f, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.75f, 0, 0, 0}};
            break;
        case 3:
            curve.keys = {{-0.25f, 1, 0, 0}, {0.25f, 0, 0, 0}, {0.75f, 1, 0, 0}};
            break;
        default:
            break;
    }
    return curve;
}

}  // namespace QXPackage
