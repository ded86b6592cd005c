// State action: ends the running tutorial and starts the linked one, if named.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMTuEnd : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMTuEnd";

    std::string linkedTutorial;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("linkedTutorial", linkedTutorial);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
