// State action: puts each named menu into its named state (pairs by index;
// an empty menu or state name is skipped).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMMenuSwitch : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenuSwitch";

    std::vector<std::string> objNames;
    std::vector<std::string> switchNames;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("objNames", objNames);
        v("switchNames", switchNames);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
