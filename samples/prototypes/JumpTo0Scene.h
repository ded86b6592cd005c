// A placeholder of an early test that templates still carry; it does nothing.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class JumpTo0Scene : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "JumpTo0Scene";
};
