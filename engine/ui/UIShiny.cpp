/*
 * Derives the shine band's position from a running clock.
 */
#include "engine/ui/UIShiny.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(UIShiny) {}

std::optional<float> UIShiny::BandCentre() const {
    if (!isActiveAndEnabled() || duration <= 0) return std::nullopt;
    float period = duration + std::max(0.0f, interval);
    float t = std::fmod(_time, period);
    if (t >= duration) return std::nullopt;
    // With width 0.3 the centre runs from -0.15 to 1.15; halfway through it is 0.5.
    return -width / 2 + (1 + width) * (t / duration);
}

void UIShiny::Update() {
    _time += Time::unscaledDeltaTime();
    float period = duration + std::max(0.0f, interval);
    // Dropping whole periods keeps the phase while the float stays small enough to be precise.
    if (period > 0 && _time >= period * 64) _time = std::fmod(_time, period);
}

}  // namespace engine
