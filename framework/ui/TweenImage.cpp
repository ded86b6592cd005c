/*
 * Shows one sprite of a list, either at once or through black. Both entry points store the index
 * first, and ChangeImage reads it when the sprite is really swapped. The fades share one sequence,
 * which is killed before a new one starts and when the component is disabled.
 */
#include "framework/ui/TweenImage.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace QXPackage {

ENGINE_REFLECT(TweenImage) {
    type.Method("SelectImmediatly", &TweenImage::SelectImmediatly);
    type.Method("SelectTween", &TweenImage::SelectTween);
}

namespace {
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kClear{0, 0, 0, 0};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void TweenImage::OnEnable() {
    if (_selectOnEnable) SelectImmediatly(_currentIndex);
}

void TweenImage::OnDisable() {
    KillSequence();
}

void TweenImage::SelectImmediatly(int index) {
    _currentIndex = index;
    ChangeImage();
    // Out of range leaves black. Otherwise a cover turns clear to reveal the target, or without a
    // cover the target turns white, which shows its sprite untinted.
    if (!InRange(index)) {
        if (auto* img = Faded()) img->color = kBlack;
    } else if (_iCover) {
        _iCover->color = kClear;
    } else if (_target) {
        _target->color = kWhite;
    }
}

void TweenImage::SelectTween(int index) {
    _currentIndex = index;
    if (!InRange(index))
        OutOfRange();
    else
        ChangeTween();
}

void TweenImage::ChangeImage() {
    if (!_target) return;
    _target->sprite = InRange(_currentIndex) ? _source[_currentIndex] : nullptr;
}

// With the default times this takes 0.2 seconds: 0.1 to black, the swap, then 0.1 back.
void TweenImage::ChangeTween() {
    KillSequence();
    engine::Image* img = Faded();
    if (!img) return;
    engine::Ref<TweenImage> self(this);
    _seq = engine::Tweens::Sequence();
    _seq->Append(engine::Tweens::ColorTo(img, kBlack, _tweenTime));
    _seq->AppendCallback([self] {
        if (self) self->ChangeImage();
    });
    _seq->Append(engine::Tweens::ColorTo(img, _iCover ? kClear : kWhite, _tweenInTime));
}

// There is no fade back, so the image or its cover stays black after the sprite is cleared.
void TweenImage::OutOfRange() {
    KillSequence();
    engine::Image* img = Faded();
    if (!img) return;
    engine::Ref<TweenImage> self(this);
    _seq = engine::Tweens::Sequence();
    _seq->Append(engine::Tweens::ColorTo(img, kBlack, _tweenTime));
    _seq->AppendCallback([self] {
        if (self) self->ChangeImage();
    });
}

void TweenImage::KillSequence() {
    if (_seq && _seq->isActive()) _seq->Kill();
    _seq = nullptr;
}

}  // namespace QXPackage
