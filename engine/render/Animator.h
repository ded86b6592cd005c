// Plays named states one after another. Every activation restarts the default
// state from its beginning; Play jumps to a state; triggers start the designer's
// transitions; events fire as their time passes. States carry no curves: what
// moves is driven by the events and by the components that read the state.
// Timing, transitions and events belong to layer 0; other layers only keep the
// state last played on them. An animator without designer states takes any
// state name as a plain state that never ends.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorData.h"

namespace engine {

class Animator : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Animator";
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    float speed = 1;

    // Starts the state on the layer (-1: the first) at a fraction of its length (the
    // default: from its start); an unknown name logs a warning.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // The state the layer plays ("" before any).
    std::string currentState(int layer = 0) const;
    // The normalised time the layer's state was last started from.
    float startTime(int layer = 0) const;
    int playCount() const { return _playCount; }
    bool IsInState(const std::string& name) const { return _state == name; }
    float stateTime() const { return _time; }
    // Time in the state over its length (above 1 past the end of a held state).
    float normalizedTime() const;

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("states", states);
        v("defaultState", defaultState);
        v("parameters", parameters);
        v("transitions", transitions);
        v("speed", speed);
    }

private:
    const AnimatorState* Find(const std::string& name) const;
    void Enter(const std::string& name, float time);
    bool CheckParameter(const std::string& name) const;
    std::string _state;
    float _time = 0;
    std::map<std::string, float> _values;
    std::map<int, std::pair<std::string, float>> _otherLayers;
    float _startTime = 0;
    int _playCount = 0;
    std::vector<std::string> _triggers;
};

}  // namespace engine
