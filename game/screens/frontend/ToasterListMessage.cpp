/*
 * Runs one pooled toast with two independent animations: _seq scales and slides the inner _anchor,
 * while _tween moves the toast's own rectangle from step to step. A push can therefore come during
 * the intro or the exit without disturbing either. Init activates the object, and the end of _seq
 * deactivates it, which returns the entry to the pool.
 */
#include "game/screens/frontend/ToasterListMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ToasterListMessage) {
    type.Method("StackUp", &ToasterListMessage::StackUp);
    type.Method("OnAnimationComplete", &ToasterListMessage::OnAnimationComplete);
}

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c->sceneObject()->GetComponent<engine::RectTransform>();
}

}  // namespace

void ToasterListMessage::KillAll() {
    if (_seq) _seq->Kill();
    if (_tween) _tween->Kill();
    _seq.reset();
    _tween.reset();
}

// Enabling kills both animations, so the sequence has to start after the object is activated, as
// Init with an icon does.
void ToasterListMessage::OnEnable() {
    _hightIndex = 0;
    KillAll();
}

void ToasterListMessage::OnDisable() {
    _hightIndex = 0;
    _initTime = 0;
}

void ToasterListMessage::OnDestroy() {
    KillAll();
}

void ToasterListMessage::Init() {
    _hightIndex = 0;
    _pos = {0, 0};
    // Set directly, without a tween, so a reused entry does not glide down from its old step.
    if (auto* r = RectOf(this)) r->anchoredPosition = _pos;
    _initTime = engine::Time::time();
    sceneObject()->SetActive(true);
}

void ToasterListMessage::Init(std::shared_ptr<engine::Sprite> icon, const std::string& value) {
    Init();
    if (_icon) _icon->sprite = std::move(icon);
    if (_tValue) _tValue->SetText(value);
    AnimationStart(true);
}

void ToasterListMessage::StackUp() {
    ++_hightIndex;
    // _pos holds the target, not the place reached so far, so a push in mid-move still ends on a
    // whole step: two quick pushes with an interval of 200 end at y = 400.
    _pos += glm::vec2(0, _vertInterval);
    if (_tween) _tween->Kill();
    _tween.reset();
    if (auto* r = RectOf(this))
        _tween = engine::Tweens::AnchorPos(r, _pos, 0.1f)->SetEase(engine::Ease::OutSine)->SetUpdate(true);
}

void ToasterListMessage::AnimationStart(bool fromIntro) {
    if (_seq) _seq->Kill();
    _seq.reset();
    auto seq = engine::Tweens::Sequence();
    if (_anchor) {
        _anchor->anchoredPosition = {0, 0};
        float s = fromIntro ? 0.0f : 1.0f;
        _anchor->transform()->setLocalScale({s, s, s});
    }
    // Both branches last 0.15 s, so the timing is the same without the effect image. The whole run
    // takes 0.15 + 2 + 0.3 = 2.45 s.
    if (_iEff) {
        _iEff->color = engine::Color::White();
        seq->Append(engine::Tweens::Fade(_iEff.get(), 0, 0.15f));
    } else {
        seq->AppendInterval(0.15f);
    }
    // Join plays the scaling alongside the fade or interval just appended, not after it.
    if (fromIntro && _anchor)
        seq->Join(engine::Tweens::Scale(_anchor->transform(), 1.0f, 0.15f)->SetEase(engine::Ease::OutSine));
    seq->AppendInterval(2.0f);
    if (_anchor)
        seq->Append(
            engine::Tweens::AnchorPos(_anchor.get(), {-1400, 0}, 0.3f)->SetEase(engine::Ease::InSine));
    else
        seq->AppendInterval(0.3f);
    // The callback holds a Ref and tests it before the call, where a bare this could outlive the
    // toast.
    engine::Ref<ToasterListMessage> self(this);
    seq->SetUpdate(true)->OnComplete([self] {
        if (self) self->OnAnimationComplete();
    });
    _seq = seq;
}

void ToasterListMessage::OnAnimationComplete() {
    sceneObject()->SetActive(false);
}

}  // namespace QXPackage::Vorlane
