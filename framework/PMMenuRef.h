// State action: opens a menu of the addressable catalogue by its object
// dictionary path, without waiting for it.
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMMenuRef : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenuRef";

    std::string menuPath;
    bool isModal = false;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("menuPath", menuPath);
        v("isModal", isModal);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
