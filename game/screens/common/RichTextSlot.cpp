/*
 * Writes text to a label and fits an optional slot around it. Text(value) does all the measuring;
 * Update and DoText go through it.
 */
#include "game/screens/common/RichTextSlot.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace QXPackage::Vorlane {

std::string RichTextSlot::Text() const {
    return _text ? _text->text : std::string();
}

void RichTextSlot::Text(const std::string& value) {
    if (!_text) return;
    _text->SetText(value);
    if (!_aSlot) return;
    if (value.empty()) {
        _aSlot->SetSizeWithCurrentAnchors(0, 0);
        if (_emptyToDisable) _aSlot->sceneObject()->SetActive(false);
        return;
    }
    if (_emptyToDisable) _aSlot->sceneObject()->SetActive(true);
    // A text 120 wide with margin 20 gives 140, unless _minWidth is larger.
    _aSlot->SetSizeWithCurrentAnchors(0, std::max(_minWidth, _text->preferredWidth() + _margin));
}

void RichTextSlot::Update() {
    Text(Text());
}

engine::TweenPtr RichTextSlot::DoText(const std::string& message, float duration, float startDelay) {
    Text(std::string());
    if (!_text) return nullptr;
    // The tween keeps its own copy of the slot, so it doesn't depend on this struct staying alive.
    RichTextSlot slot = *this;
    auto seq = engine::Tweens::Sequence();
    seq->Append(engine::Tweens::Typing(_text.get(), message, duration)->SetEase(engine::Ease::Linear));
    // The tweened number is ignored; its callback just re-measures the slot while the typing runs
    // alongside.
    seq->Join(engine::Tweens::To([] { return 0.0f; }, [slot](const float&) mutable { slot.Update(); }, 1.0f,
                                 duration, _text.get()));
    seq->SetTarget(_text.get());
    seq->SetDelay(startDelay);
    return seq;
}

}  // namespace QXPackage::Vorlane
