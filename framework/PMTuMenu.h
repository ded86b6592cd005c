// State action on the tutorial menu layer. Open opens objNames when its state
// is entered and closes them when it is left, whatever actInExitState says;
// CloseAll and DisableAll clear the running tutorial's step and close, or
// silence, every tutorial menu, when actInExitState selects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMTuMenu : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuMenu";
    enum class ActionType : int { Open = 0, CloseAll = 20, DisableAll = 21 };

    ActionType actionType = ActionType::Open;
    std::vector<std::string> objNames;

    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("actionType", actionType);
        v("objNames", objNames);
    }

private:
    void CloseOrSilenceAll();
};

}  // namespace QXPackage
