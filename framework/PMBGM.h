// State action: cross-fades the music to bgmName over 0.5 s (an empty name
// stops it) when its state is entered.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMBGM : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMBGM";

    std::string bgmName;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("bgmName", bgmName);
    }
};

}  // namespace QXPackage
