// A placeholder of an early test that templates still carry; it does nothing.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class TuaWaitForShipMove : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "TuaWaitForShipMove";
};
