// The mode selection of an early prototype: its button loads the scene "battle".
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

class UIModeSelect : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIModeSelect";
    void ButtonAct_Go();
};
