// A one-shot highlight: each time its object is shown, the image on it starts
// at its designer colour, holds for _hold seconds, fades to transparent over
// _duration seconds and then hides the object, so the effect plays once per
// showing and leaves nothing on screen.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace QXPackage {

class EffectFadeOut : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.EffectFadeOut";

    float _hold = 0.1f;
    float _duration = 0.6f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_hold", _hold);
        v("_duration", _duration);
    }

private:
    engine::Image* _image = nullptr;
    float _alpha = 1;
    engine::TweenPtr _tween;
};

}  // namespace QXPackage
