// Plays a sound once when its UI object is selected.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace QXPackage {

class OnSelectAudio : public engine::Behaviour, public engine::ISelectHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnSelectAudio";

    std::string soundName;

    void OnSelect() override;

    template <class V>
    void Fields(V& v) {
        v("soundName", soundName);
    }
};

}  // namespace QXPackage
