// State action: sets or adds to a flag, either a saved one (Flag) or one of
// the running tutorial's temporary flags (InstantFlag). Adding to a flag that
// does not exist starts from 0.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMTuFlag : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuFlag";
    enum class Target : int { InstantFlag = 0, Flag = 1 };
    enum class ActionType : int { Set = 0, Add = 1 };

    Target target = Target::InstantFlag;
    ActionType actionType = ActionType::Set;
    std::string flagName;
    int value = 0;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("target", target);
        v("actionType", actionType);
        v("flagName", flagName);
        v("value", value);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
