// State action: each frame, once the active scene is sceneName, sends eventName
// to its own machine and finishes. A scene that never becomes active keeps it
// waiting.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"

namespace QXPackage {

class PMWaitSceneLoading : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMWaitSceneLoading";
    std::string sceneName;
    engine::FsmEvent eventName;

    void OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("sceneName", sceneName);
        v("eventName", eventName);
    }
};

}  // namespace QXPackage
