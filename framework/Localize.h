// A label's text by key in the current language, set when the component
// starts, when it is enabled again and on "OnLocalize". It goes to the first
// label present (rich-text label, UI text, 3D text mesh); on the rich-text
// label it can be typed in over _typingAnimLength seconds.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class Localize : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Localize";

    std::string key;
    bool toUpper = false;
    engine::Ref<engine::Text> _tm;
    engine::Ref<engine::Text> _lbl;
    engine::Ref<engine::TextMesh> _lbMesh;
    float _typingAnimLength = 0;
    float _typingAnimDelay = 0;

    engine::TweenPtr tween;
    bool mStarted = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    // Shows a finished text; an empty one is ignored.
    void setValue(const std::string& text);

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("toUpper", toUpper);
        v("_tm", _tm);
        v("_lbl", _lbl);
        v("_lbMesh", _lbMesh);
        v("_typingAnimLength", _typingAnimLength);
        v("_typingAnimDelay", _typingAnimDelay);
    }

private:
    void DoLocalize();
    void StopTyping();
};

}  // namespace QXPackage
