// State action: closes every open menu named neither in objNames nor in
// excpetNames, then opens each of objNames in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMMenuPackage : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenuPackage";

    int depthIndex = 0;
    std::vector<std::string> objNames;
    std::vector<std::string> excpetNames;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("depthIndex", depthIndex);
        v("objNames", objNames);
        v("excpetNames", excpetNames);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
