// Hooks for animation events: play a sound, set a label's text, hide the object.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class AnimOption : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AnimOption";

    engine::Ref<engine::Text> targetText;

    void AudioPlay(const std::string& name);
    void SetText(const std::string& text);
    void DisableObj();

    template <class V>
    void Fields(V& v) {
        v("targetText", targetText);
    }
};

}  // namespace QXPackage
