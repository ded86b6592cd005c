// A behaviour that draws immediate-mode controls: its OnGUI runs once a frame
// while it is live (after the update hooks, before the UI layout).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GuiBehaviour : public Behaviour {
public:
    GuiBehaviour() = default;
    GuiBehaviour(const GuiBehaviour&) = default;
    virtual void OnGUI() {}
};

}  // namespace engine
