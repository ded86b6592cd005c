// State action: waits until the tutorial menu layer knows a menu named
// readyMenuName, then finishes.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMTuWaitForReady : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuWaitForReady";
    std::string readyMenuName;

    void OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("readyMenuName", readyMenuName);
    }
};

}  // namespace QXPackage
