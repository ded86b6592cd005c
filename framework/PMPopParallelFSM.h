// State action: pops a parallel stack and wakes the machine below with eventName. Acts when its state is
// entered and finishes at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMPopParallelFSM : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMPopParallelFSM";
    int parellelId = 0;
    std::string eventName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("parellelId", parellelId);
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
