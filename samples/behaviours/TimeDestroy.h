// Destroys its object a given number of seconds after it starts.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class TimeDestroy : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "TimeDestroy";
    float time = 0;

    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("time", time);
    }
};
