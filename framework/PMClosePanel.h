// State action: closes every open menu placed on the panel of that index,
// from the last pooled to the first.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMClosePanel : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMClosePanel";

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
