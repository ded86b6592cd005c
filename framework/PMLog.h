// State action: writes a line to the log. Acts when its state is entered and finishes at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMLog : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMLog";
    std::string logString;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("logString", logString);
    }
};

}  // namespace QXPackage
