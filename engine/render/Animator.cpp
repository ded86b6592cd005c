#include "engine/render/Animator.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Animator) {}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    LayerState& s = _layers[layer < 0 ? 0 : layer];
    s.state = stateName;
    s.normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    ++_playCount;
}

std::string Animator::currentState(int layer) const {
    auto it = _layers.find(layer);
    return it == _layers.end() ? std::string() : it->second.state;
}

float Animator::startTime(int layer) const {
    auto it = _layers.find(layer);
    return it == _layers.end() ? 0.0f : it->second.normalizedTime;
}

}  // namespace engine
