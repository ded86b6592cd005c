// A step that moves one value (a float, vector, colour or rotation) from where it
// stands when the step begins (or from a given start) to an end value.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>

#include "engine/core/Color.h"
#include "engine/tween/TweenStep.h"

namespace engine {

namespace detail {
template <class T>
T TweenLerp(const T& a, const T& b, float k) {
    return a + (b - a) * k;
}
template <>
inline Color TweenLerp<Color>(const Color& a, const Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
template <>
inline glm::quat TweenLerp<glm::quat>(const glm::quat& a, const glm::quat& b, float k) {
    return glm::slerp(a, b, k);
}
}  // namespace detail

template <class T>
class ValueStep : public TweenStep {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueStep(Getter get, Setter set, T to, float seconds)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {
        duration = seconds;
    }
    void SetFrom(const T& from) {
        _from = from;
        _hasFrom = true;
    }
    // Euler angles in degrees: each axis turns the short way round.
    void SetShortestAngles(bool on) { _shortest = on; }
    const T& to() const { return _to; }

    void Begin() override {
        if (!_hasFrom) _from = _get();
        if constexpr (std::is_same_v<T, glm::vec3>) {
            if (_shortest)
                for (int i = 0; i < 3; ++i) {
                    float d = std::remainder(_to[i] - _from[i], 360.0f);
                    _to[i] = _from[i] + d;
                }
        }
    }
    void Apply(float progress) override { _set(detail::TweenLerp(_from, _to, progress)); }

private:
    Getter _get;
    Setter _set;
    T _from{};
    T _to;
    bool _hasFrom = false;
    bool _shortest = false;
};

}  // namespace engine
