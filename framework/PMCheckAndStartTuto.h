// State action: starts the named tutorial unless one runs or it is done.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMCheckAndStartTuto : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMCheckAndStartTuto";

    std::string tutorialName;

    template <class V>
    void Fields(V& v) {
        v("tutorialName", tutorialName);
        v("actInExitState", actInExitState);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
