// Starts its animator's "idle" state at a random point of its loop, so that
// many copies do not beat in step.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class HaloBeatRandStart : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "HaloBeatRandStart";

    void OnEnable() override;

    template <class V>
    void Fields(V&) {}
};
