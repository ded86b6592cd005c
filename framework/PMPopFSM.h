// State action: pops the main stack and wakes the machine below with eventName (may be empty). Acts when its
// state is entered and finishes at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMPopFSM : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMPopFSM";
    std::string eventName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
