/*
 * Evaluates a curve by wrapping a time outside the key range back into it, finding the segment by
 * binary search and blending its two keys and their tangents. The searches need keys sorted by
 * time: AddKey keeps that order, while the constructor and the factories take keys as given.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0) return start;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(t, start, end);
        case WrapMode::Loop: {
            float r = std::fmod(t - start, len);
            // fmod keeps the sign of its first argument, so earlier times need one period added:
            // for a range of 0 to 2, t = -0.5 gives -0.5 and then 1.5.
            if (r < 0) r += len;
            return start + r;
        }
        case WrapMode::PingPong: {
            float r = std::fmod(t - start, 2 * len);
            if (r < 0) r += 2 * len;
            // The second half of the double period runs backwards: with a length of 2, r = 3 maps
            // to 1.
            return start + (r <= len ? r : 2 * len - r);
        }
    }
    return t;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(float time, float value) {
    Keyframe k{time, value, 0, 0};
    // A new key goes before existing ones of the same time, so Evaluate at exactly that time still
    // gives the older key's value.
    auto it = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Keyframe& a, float t) { return a.time < t; });
    keys.insert(it, k);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys[0].value;
    float start = keys.front().time, end = keys.back().time;
    if (time < start)
        time = Wrap(time, start, end, preWrapMode);
    else if (time > end)
        time = Wrap(time, start, end, postWrapMode);
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys.begin()) return keys.front().value;
    if (it == keys.end()) return keys.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt below. At
    // s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
