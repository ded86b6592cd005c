/*
 * Runs the state machine of layer 0. Update first lets one pending trigger change the state, then
 * advances the clock, sends the events it passed, and finally wraps a loop or moves on to the next
 * state. OnEnable, Play and transitions all switch through Enter, which sets the state and its
 * clock together. Bool, float and integer parameters are only stored here; transitions look at
 * triggers alone.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Animator) {
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("ResetTrigger", &Animator::ResetTrigger);
}

// The first state wins when names repeat. The pointer leads into `states`, so it holds only until
// that vector changes.
const AnimatorState* Animator::Find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Guards the setters. The getters and ResetTrigger skip it and give no warning for an unknown
// name.
bool Animator::CheckParameter(const std::string& name) const {
    if (HasParameter(name)) return true;
    Log::Warningf("animator on '{}' has no parameter '{}'", sceneObject() ? sceneObject()->name() : "", name);
    return false;
}

// The time is in seconds, not a fraction of the length.
void Animator::Enter(const std::string& name, float time) {
    _state = name;
    _time = time;
}

void Animator::OnEnable() {
    // A trigger left over from before would otherwise start a transition in the first Update.
    _triggers.clear();
    // Without designer states there is nothing to restart; what Play set stays.
    if (states.empty()) return;
    std::string start = defaultState.empty() ? states.front().name : defaultState;
    _startTime = 0;
    Enter(start, 0);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // The default argument is minus infinity, which means from the start; NaN is treated the same
    // way.
    float t = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    const AnimatorState* s = Find(state);
    if (!s && !states.empty()) {
        Log::Warningf("animator on '{}' has no state '{}'", sceneObject() ? sceneObject()->name() : "",
                      state);
        return;
    }
    // Counts plays on every layer, but not a refused one. From here on, s is null only if there
    // are no designer states.
    ++_playCount;
    if (layer > 0) {
        _otherLayers[layer] = {state, t};
        return;
    }
    _startTime = t;
    // A fraction of 0.5 in a state 2 seconds long starts at 1 second. Without a designer state
    // there is no length to scale by, so the clock starts at 0.
    Enter(state, s ? t * s->length : 0.0f);
}

std::string Animator::currentState(int layer) const {
    if (layer <= 0) return _state;
    auto it = _otherLayers.find(layer);
    return it == _otherLayers.end() ? std::string() : it->second.first;
}

float Animator::startTime(int layer) const {
    if (layer <= 0) return _startTime;
    auto it = _otherLayers.find(layer);
    return it == _otherLayers.end() ? 0.0f : it->second.second;
}

void Animator::SetTrigger(const std::string& name) {
    if (!CheckParameter(name)) return;
    // A trigger is pending at most once, so setting it twice before an Update starts one
    // transition, not two.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(_triggers, name);
}

// All value kinds share one float map, so a bool set to true reads as 1 through GetFloat.
void Animator::SetBool(const std::string& name, bool value) {
    if (CheckParameter(name)) _values[name] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (CheckParameter(name)) _values[name] = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = _values.find(name);
    return it == _values.end() ? 0.0f : it->second;
}
void Animator::SetInteger(const std::string& name, int value) {
    // A float holds whole numbers exactly only up to 16777216; larger ones may be rounded.
    if (CheckParameter(name)) _values[name] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    return int(GetFloat(name));
}

bool Animator::HasParameter(const std::string& name) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == name; });
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Find(_state);
    return s && s->length > 0 ? _time / s->length : 0;
}

void Animator::Update() {
    // A set trigger takes the first transition that matches it from this state.
    for (auto& t : transitions) {
        if (!t.from.empty() && t.from != _state) continue;
        auto it = std::find(_triggers.begin(), _triggers.end(), t.trigger);
        // A trigger stays pending while no transition from the current state uses it, or while the
        // target state does not exist.
        if (it == _triggers.end() || !Find(t.to)) continue;
        _triggers.erase(it);
        Enter(t.to, 0);
        break;
    }
    const AnimatorState* s = Find(_state);
    if (!s) return;
    float before = _time;
    _time += Time::deltaTime() * speed;
    // A copy, because an event's function may call Play while the loop runs. The remaining events
    // and the clock handling below would then belong to the wrong state.
    std::string entered = _state;
    for (auto& e : s->events) {
        // The step covers times after `before` up to and including _time: going from 0.25 to 0.5
        // sends an event at 0.5 but not one at 0.25. The extra test lets an event at 0 fire at the
        // start of a state.
        bool crossed = (e.time > before || (before == 0 && e.time == 0)) && e.time <= _time;
        // The step ran past the end, so events early in the next round are due too: with length 1
        // and _time 1.25, those up to 0.25.
        if (s->loop && s->length > 0 && _time >= s->length) crossed = crossed || e.time <= _time - s->length;
        if (crossed && sceneObject()) sceneObject()->SendMessage(e.function);
        if (_state != entered) return;  // an event changed the state
    }
    if (s->length <= 0 || _time < s->length) return;
    if (s->loop) {
        // Takes off whole rounds, as one long step may cover several: length 2 and time 5 leave 1.
        _time -= s->length * float(int(_time / s->length));
    } else if (!s->next.empty() && Find(s->next)) {
        // The time past the end carries over: 1.25 in a state of length 1 enters the next at 0.25.
        Enter(s->next, _time - s->length);
    }
}

}  // namespace engine
