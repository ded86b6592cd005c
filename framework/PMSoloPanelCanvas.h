// State action: shows only the canvas of the panel of that index.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMSoloPanelCanvas : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMSoloPanelCanvas";

    int panelIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("panelIndex", panelIndex);
        v("actInExitState", actInExitState);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
