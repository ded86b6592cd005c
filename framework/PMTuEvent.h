// State action for tutorials: advances the running tutorial (Next) or passes
// it a branch (Branch), when useCondition is off or the tutorial is in one of
// tutorialStates.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMTuEvent : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuEvent";
    enum class ActionType : int { Next = 0, Branch = 1 };

    ActionType type = ActionType::Next;
    bool useCondition = false;
    std::string tutorialStates;
    int branchIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("type", type);
        v("useCondition", useCondition);
        v("tutorialStates", tutorialStates);
        v("branchIndex", branchIndex);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
