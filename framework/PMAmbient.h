// State action: cross-fades the ambient layer to ambientName over 0.5 s when
// its state is entered.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMAmbient : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMAmbient";

    std::string ambientName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("ambientName", ambientName);
    }
};

}  // namespace QXPackage
