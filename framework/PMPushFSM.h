// State action: pushes a state-machine template on the main stack. Acts when its state is entered and
// finishes at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMPushFSM : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMPushFSM";
    std::string fsmName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("fsmName", fsmName);
    }
};

}  // namespace QXPackage
