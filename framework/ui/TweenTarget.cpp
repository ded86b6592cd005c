/*
 * Animates one transform between stored poses and colours when its menu opens or closes. Opening
 * can first snap it to a start pose, then tweens to _initState and the resting colours; Closing
 * tweens out to _openState or _closeState. The use flags pick the properties, and Snap and Build
 * must treat them alike, or the snapped start would not match the tween. Both directions share
 * _seq, so starting one kills the other. The presets at the end derive the poses from where the
 * element currently stands.
 */
#include "framework/ui/TweenTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utility.h"
#include "framework/ui/Menu.h"

namespace QXPackage {
namespace {

engine::RectTransform* RectOf(engine::Transform* t) {
    return t ? t->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The element's centre relative to its top canvas's centre, times the canvas's scale.
glm::vec3 CanvasWorld(engine::RectTransform* rect, engine::RectTransform* canvas) {
    engine::Rect r = rect->CanvasRect();
    engine::Rect c = canvas->CanvasRect();
    // The x scale is used for both axes. With centres 200 apart in x and a scale of 0.5, the
    // result is 100.
    float s = canvas->transform()->localScale().x;
    glm::vec2 d = (r.center() - c.center()) * s;
    return {d.x, d.y, rect->transform()->localPosition().z};
}

}  // namespace

TweenTarget::TweenTarget(const TweenTarget& other) {
    *this = other;
}

// Copies the settings and poses but resets the run state, so a copy reads its own resting colours
// at its first Opening and does not hold the source's sequence. A new setting must be added to
// this list, or copies will lose it.
TweenTarget& TweenTarget::operator=(const TweenTarget& other) {
    if (this == &other) return *this;
    mainTarget = other.mainTarget;
    openFromTarget = other.openFromTarget;
    closeToTarget = other.closeToTarget;
    useOneDirMode = other.useOneDirMode;
    useRectTransform = other.useRectTransform;
    useRectSize = other.useRectSize;
    useLocalPos = other.useLocalPos;
    useLocalScale = other.useLocalScale;
    useLocalRot = other.useLocalRot;
    useImage = other.useImage;
    useText = other.useText;
    useRichText = other.useRichText;
    useSpriteRender = other.useSpriteRender;
    useRealTime = other.useRealTime;
    fromColor = other.fromColor;
    toColor = other.toColor;
    delay = other.delay;
    openEase = other.openEase;
    openiningTime = other.openiningTime;
    closeEase = other.closeEase;
    closingTime = other.closingTime;
    _initState = other._initState;
    _openState = other._openState;
    _closeState = other._closeState;
    _initColor = {};
    _seq = nullptr;
    _isInited = false;
    return *this;
}

// Remembers the colours the element has at rest, which Opening fades back to. It must run before
// Snap writes a start colour over them. The flag is set even without a target, so Opening does not
// try again later.
void TweenTarget::InitAnim() {
    _isInited = true;
    engine::Transform* t = mainTarget.get();
    if (!t) return;
    engine::SceneObject* o = t->sceneObject();
    if (useImage) {
        if (auto* img = o->GetComponent<engine::Image>())
            _initColor.imgColor = img->color;
        else if (auto* raw = o->GetComponent<engine::RawImage>())
            _initColor.imgColor = raw->color;
    }
    if (useText || useRichText)
        if (auto* text = o->GetComponent<engine::Text>()) _initColor.textColor = text->color;
    if (useSpriteRender)
        if (auto* spr = o->GetComponent<engine::SpriteRenderer>()) _initColor.sprColor = spr->color;
}

// Applies a pose and one colour at once, limited to the properties whose flags are set. The same
// colour goes to image, text and sprite.
void TweenTarget::Snap(const TransState& state, const engine::Color& color) {
    engine::Transform* t = mainTarget.get();
    if (!t) return;
    engine::SceneObject* o = t->sceneObject();
    engine::RectTransform* rect = RectOf(t);
    if (useLocalPos) {
        if (useRectTransform && rect) {
            rect->anchoredPosition = {state.pos.x, state.pos.y};
            // Read back after anchoredPosition is set, so that x and y stay as just placed and
            // only z is replaced.
            glm::vec3 p = t->localPosition();
            t->setLocalPosition({p.x, p.y, state.pos.z});
        } else {
            t->setLocalPosition(state.pos);
        }
    }
    if (useRectSize && rect) rect->sizeDelta = state.size;
    if (useLocalScale) t->setLocalScale(state.scale);
    if (useLocalRot) t->setLocalEulerAngles(state.rot);
    if (useImage) {
        if (auto* img = o->GetComponent<engine::Image>())
            img->color = color;
        else if (auto* raw = o->GetComponent<engine::RawImage>())
            raw->color = color;
    }
    if (useText || useRichText)
        if (auto* text = o->GetComponent<engine::Text>()) text->color = color;
    if (useSpriteRender)
        if (auto* spr = o->GetComponent<engine::SpriteRenderer>()) spr->color = color;
}

// The pose and colour a normal opening starts from; InitToEnd gives those of a reversed opening.
void TweenTarget::InitToStart() {
    Snap(_openState, fromColor);
}
void TweenTarget::InitToEnd() {
    Snap(_closeState, toColor);
}

// Joins one tween for each chosen property, so they run side by side over the same seconds. With
// toRest each kind of graphic goes to its own remembered colour and the color argument is ignored.
// Without a target the sequence is empty but not null, so callers can chain onto it.
engine::TweenPtr TweenTarget::Build(const TransState& state, const engine::Color& color, float seconds,
                                    bool toRest) {
    using engine::Tweens;
    auto seq = Tweens::Sequence();
    engine::Transform* t = mainTarget.get();
    if (!t) return seq;
    engine::SceneObject* o = t->sceneObject();
    engine::RectTransform* rect = RectOf(t);
    if (useLocalPos) {
        if (useRectTransform && rect)
            seq->Join(Tweens::AnchorPos3D(rect, state.pos, seconds));
        else
            seq->Join(Tweens::LocalMove(t, state.pos, seconds));
    }
    if (useRectSize && rect) seq->Join(Tweens::SizeDelta(rect, state.size, seconds));
    if (useLocalRot) seq->Join(Tweens::LocalRotate(t, state.rot, seconds));
    if (useLocalScale) seq->Join(Tweens::Scale(t, state.scale, seconds));
    // Colours: the resting colours on the way in, the given colour on the way out.
    if (useImage) {
        engine::Color c = toRest ? _initColor.imgColor : color;
        if (auto* img = o->GetComponent<engine::Image>())
            seq->Join(Tweens::ColorTo(img, c, seconds));
        else if (auto* raw = o->GetComponent<engine::RawImage>())
            seq->Join(Tweens::To([raw] { return raw->color; },
                                 [raw](const engine::Color& v) { raw->color = v; }, c, seconds, raw));
    }
    if (useText || useRichText)
        if (auto* text = o->GetComponent<engine::Text>())
            seq->Join(Tweens::ColorTo(text, toRest ? _initColor.textColor : color, seconds));
    if (useSpriteRender)
        if (auto* spr = o->GetComponent<engine::SpriteRenderer>())
            seq->Join(Tweens::ColorTo(spr, toRest ? _initColor.sprColor : color, seconds));
    return seq;
}

void TweenTarget::Opening(std::function<void()> openCallback, bool initToStart) {
    if (!_isInited) InitAnim();
    // Without this snap the element moves on from wherever it is, for example from the middle of a
    // closing. A reversed opening comes in from the close side.
    if (initToStart) {
        if (Menu::isReverseOpen)
            InitToEnd();
        else
            InitToStart();
    }
    // The old sequence has to go first, or two would write the same properties.
    if (_seq) _seq->Kill(false);
    _seq = Build(_initState, _initColor.imgColor, openiningTime, true);
    _seq->SetEase(openEase)->SetUpdate(useRealTime);
    if (openCallback) _seq->OnComplete(std::move(openCallback));
    // Only opening is delayed. The snap above has already happened, so the element waits in its
    // start pose.
    if (delay > 0) _seq->SetDelay(delay);
}

void TweenTarget::Closing(std::function<void()> closeCallback) {
    if (_seq) _seq->Kill(false);
    // Normally the element leaves to _closeState, and in one-direction mode to _openState, back
    // the way it came. A reversed open swaps the two: one-direction mode with reverse gives
    // _closeState again. The colour below depends on the reverse flag alone.
    const TransState& end = (useOneDirMode != Menu::isReverseOpen) ? _openState : _closeState;
    engine::Color color = Menu::isReverseOpen ? fromColor : toColor;
    _seq = Build(end, color, closingTime, false);
    _seq->SetEase(closeEase)->SetUpdate(useRealTime);
    if (closeCallback) _seq->OnComplete(std::move(closeCallback));
}

// ---- editing

void TweenTarget::UseRectMove() {
    useRectTransform = true;
    useLocalPos = true;
    useLocalScale = false;
    useImage = false;
}

// Stores x and y as anchored position and z as local position, the mix Snap expects when
// useRectTransform is set. The size is not stored, so a target with useRectSize needs its sizes
// filled in separately.
void TweenTarget::SaveRectTransformState(TransState& state, engine::RectTransform* rect) const {
    if (!rect) return;
    engine::Transform* t = rect->transform();
    state.pos = {rect->anchoredPosition.x, rect->anchoredPosition.y, t->localPosition().z};
    state.rot = t->localEulerAngles();
    state.scale = t->localScale();
}

void TweenTarget::LoadRectTransformState(const TransState& state, engine::RectTransform* rect) const {
    if (!rect) return;
    engine::Transform* t = rect->transform();
    rect->anchoredPosition = {state.pos.x, state.pos.y};
    glm::vec3 p = t->localPosition();
    t->setLocalPosition({p.x, p.y, state.pos.z});
    t->setLocalEulerAngles(state.rot);
    t->setLocalScale(state.scale);
}

// Records the current pose as the resting one, moves the element to newPos to record the open and
// close poses, then puts it back. With a canvas, newPos is in the space of CanvasWorld: relative
// to the canvas centre and scaled.
void TweenTarget::MoveAndSave(engine::Transform* t, glm::vec3 newPos) {
    engine::RectTransform* rect = RectOf(t);
    if (!rect) return;
    UseRectMove();
    SaveRectTransformState(_initState, rect);
    engine::RectTransform* canvas = Utility::FindTopCanvas(t);
    float s = canvas ? canvas->transform()->localScale().x : 1.0f;
    // Guards the division below against a canvas scaled to zero.
    if (s == 0) s = 1;
    glm::vec3 now = canvas ? CanvasWorld(rect, canvas) : glm::vec3(rect->anchoredPosition, 0.0f);
    // The distance is divided by the scale to return to anchored units: from 100 to 500 at scale 2
    // moves the anchor by 200.
    rect->anchoredPosition += glm::vec2(newPos.x - now.x, newPos.y - now.y) / s;
    SaveRectTransformState(_openState, rect);
    _closeState = _openState;
    LoadRectTransformState(_initState, rect);
}

void TweenTarget::PresetTime() {
    openEase = engine::Ease::OutQuint;
    closeEase = engine::Ease::OutQuint;
    openiningTime = 0.5f;
    closingTime = 0.3f;
}

// Puts the start pose just outside one canvas edge: 0 is up, 1 down, 2 left and other values
// right. Times and eases are set even if there is no rect or canvas to work out a pose from.
void TweenTarget::PresetSlide(int side) {
    PresetTime();
    engine::Transform* t = mainTarget.get();
    engine::RectTransform* rect = RectOf(t);
    if (!rect) return;
    engine::RectTransform* canvas = Utility::FindTopCanvas(t);
    if (!canvas) return;
    float s = canvas->transform()->localScale().x;
    glm::vec2 canvasSize = canvas->size();
    glm::vec2 own = rect->size();
    // The axis that the switch leaves alone keeps this value, so its difference in MoveAndSave
    // comes out as zero.
    glm::vec3 pos = CanvasWorld(rect, canvas);
    switch (side) {
        case 0:
            // Half the canvas, half the element and a gap of 100. A canvas 1000 high and an
            // element 200 high at scale 1 give 700, so the lower edge sits at 600, 100 above the
            // canvas top at 500.
            pos.y = s * (canvasSize.y * 0.5f + (own.y * 0.5f + 100));
            break;
        case 1:
            pos.y = s * (-canvasSize.y * 0.5f - (own.y * 0.5f + 100));
            break;
        case 2:
            pos.x = s * (-canvasSize.x * 0.5f - (own.x * 0.5f + 100));
            break;
        default:
            pos.x = s * (canvasSize.x * 0.5f + (own.x * 0.5f + 100));
            break;
    }
    MoveAndSave(t, pos);
}

void TweenTarget::PresetFromUp() {
    PresetSlide(0);
}
void TweenTarget::PresetFromDown() {
    PresetSlide(1);
}
void TweenTarget::PresetFromLeft() {
    PresetSlide(2);
}
void TweenTarget::PresetFromRight() {
    PresetSlide(3);
}

// Leaves position and scale alone and animates the image colour; fromColor and toColor keep their
// values and must be set separately.
void TweenTarget::PresetImage() {
    PresetTime();
    useImage = true;
    useRectTransform = false;
    useLocalPos = false;
    useLocalScale = false;
}

// Grows the element from nothing and shrinks it back. The scale is set to zero only long enough to
// record the open and close poses, then the resting pose is restored.
void TweenTarget::PresetScale() {
    PresetTime();
    useLocalScale = true;
    useRectTransform = true;
    useLocalPos = false;
    useImage = false;
    engine::RectTransform* rect = RectOf(mainTarget.get());
    if (!rect) return;
    // Must come before the scale is zeroed, as this pose is both the goal of Opening and what the
    // last line restores.
    SaveRectTransformState(_initState, rect);
    engine::Transform* t = rect->transform();
    t->setLocalScale(glm::vec3(0.0f));
    SaveRectTransformState(_openState, rect);
    _closeState = _openState;
    LoadRectTransformState(_initState, rect);
}

}  // namespace QXPackage
