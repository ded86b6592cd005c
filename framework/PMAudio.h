// State action: plays a one-shot sound effect when its state is entered.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMAudio : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMAudio";

    std::string audioName;
    float volume = 0;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("audioName", audioName);
        v("volume", volume);
    }
};

}  // namespace QXPackage
