// State action: switches an object below the machine's own object on or off
// when the state is entered (childPath "" is the machine's object itself), and
// with resetOnExit switches it back when the state is left. Tutorials use it to
// show one step object per state.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace engine {

class ActivateGameObject : public FsmAction {
public:
    static constexpr std::string_view ClassName = "engine.ActivateGameObject";

    std::string childPath;
    bool activate = true;
    bool resetOnExit = false;

    void OnEnter() override;
    void OnExit() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v) {
        v("childPath", childPath);
        v("activate", activate);
        v("resetOnExit", resetOnExit);
    }

private:
    SceneObject* Target() const;
};

}  // namespace engine
