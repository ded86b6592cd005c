// State action: puts each named menu into its numbered state (pairs by index;
// an empty menu name is skipped).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMMenuSwitchNum : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenuSwitchNum";

    std::vector<std::string> objNames;
    std::vector<int> switchNum;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("objNames", objNames);
        v("switchNum", switchNum);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
