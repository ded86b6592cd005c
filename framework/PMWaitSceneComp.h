// State action: when its state is entered, asks the scene's initialisation
// component (the first one, or the one on the object named initSceneCompName) to
// initialise, and finishes when it calls back. Without such a component the
// action stays unfinished; the state is then left only by its other transitions.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMWaitSceneComp : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMWaitSceneComp";
    std::string initSceneCompName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("initSceneCompName", initSceneCompName);
    }

private:
    int _visit = 0;  // a callback from an earlier visit of the state finishes nothing
};

}  // namespace QXPackage
