// State action for tutorials: "destroy" destroys the object of the named UI
// element args[0] of the menu service; other names do nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMTuAction : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuAction";

    std::string actionName;
    std::vector<std::string> args;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("actionName", actionName);
        v("args", args);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
