// The designer's description of an animator: its named states (with a length,
// looping, the state that follows and timed events), its parameters and the
// transitions that triggers start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonFields.h"

namespace engine {

// At `time` seconds into its state, `function` is sent to the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string function;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", function);
    }
};

struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string next;  // entered when a non-looping state ends; empty holds the last frame
    std::vector<AnimationEvent> events;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("next", next);
        v("events", events);
    }
};

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> entries{
        {{"Trigger", AnimatorParameterType::Trigger},
         {"Bool", AnimatorParameterType::Bool},
         {"Float", AnimatorParameterType::Float},
         {"Int", AnimatorParameterType::Int}}};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
    }
};

// From a state ("" for any state) to another when the trigger is set.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("trigger", trigger);
    }
};

}  // namespace engine
