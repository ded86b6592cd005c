// A behaviour that draws immediate-mode controls: its OnGUI runs once a frame
// while it is live (after the update hooks, before the UI layout).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GuiBehaviour : public Behaviour {
public:
    GuiBehaviour() { ++_instances; }
    GuiBehaviour(const GuiBehaviour& other) : Behaviour(other) { ++_instances; }
    ~GuiBehaviour() override { --_instances; }
    virtual void OnGUI() {}
    // Behaviours that exist (live or not): the pass walks the scenes only when there are any.
    static int instances() { return _instances; }

private:
    static inline int _instances = 0;
};

}  // namespace engine
