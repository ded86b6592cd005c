// Plays named states of an animation controller, one per layer. The states'
// curves and drawing come with the renderer; for now an animator keeps which
// state each layer plays, from which normalised time, and how often a state was
// started, which is what game code asks of it.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Animator";

    // Starts the state on the layer (-1: the first layer) from the normalised time;
    // the default time keeps the state's own start.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // The state the layer plays; "" before any Play.
    std::string currentState(int layer = 0) const;
    float startTime(int layer = 0) const;
    int playCount() const { return _playCount; }

private:
    struct LayerState {
        std::string state;
        float normalizedTime = 0;
    };
    std::map<int, LayerState> _layers;
    int _playCount = 0;
};

}  // namespace engine
