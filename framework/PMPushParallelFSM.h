// State action: pushes a state-machine template on a parallel stack. Acts when its state is entered and
// finishes at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMPushParallelFSM : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMPushParallelFSM";
    int parallelId = 0;
    std::string fsmName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("parallelId", parallelId);
        v("fsmName", fsmName);
    }
};

}  // namespace QXPackage
