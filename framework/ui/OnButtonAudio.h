// A button that plays a one-shot effect at its registered volume when clicked.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonAudio : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonAudio";
    std::string soundName = "click";
    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("soundName", soundName);
    }
};

}  // namespace QXPackage
