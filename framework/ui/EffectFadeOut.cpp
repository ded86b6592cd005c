/*
 * Plays a hold, fade and hide sequence each time the object is enabled. Awake stores the image's
 * alpha, which OnEnable and OnDisable put back so that every showing starts from the same value.
 */
#include "framework/ui/EffectFadeOut.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace QXPackage {

ENGINE_REFLECT(EffectFadeOut) {}

void EffectFadeOut::Awake() {
    _image = sceneObject()->GetComponent<engine::Image>();
    if (_image) _alpha = _image->color.a;
}

void EffectFadeOut::OnEnable() {
    if (_tween) _tween->Kill();
    if (_image) _image->color.a = _alpha;
    // The callback holds a Ref and tests it, since the component may be gone when the sequence
    // ends.
    engine::Ref<EffectFadeOut> self(this);
    auto hide = [self] {
        if (self) self->sceneObject()->SetActive(false);
    };
    _tween = engine::Tweens::Sequence();
    _tween->AppendInterval(std::max(_hold, 0.0f));
    // Without an image the object is still hidden, right after the hold.
    if (_image) _tween->Append(engine::Tweens::Fade(_image, 0, std::max(_duration, 0.0f)));
    _tween->AppendCallback(hide)->SetTarget(this);
}

void EffectFadeOut::OnDisable() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
    if (_image) _image->color.a = _alpha;
}

}  // namespace QXPackage
