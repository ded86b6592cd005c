/*
 * Builds tweens over engine objects by pairing a getter and a setter for one property with an end
 * value and a duration. Most functions go through Value or Shaking to make a step; Run then puts
 * the step in a new tween, ties both to the target and hands the tween to the manager. The
 * accessors capture raw pointers, so the target passed along is what lets a tween stop with its
 * object. Sequence and DelayedCall register a tween without a target, and the kill calls go
 * straight to the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TypingStep.h"
#include "engine/tween/ValueStep.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Wraps the accessors in a ValueStep and starts it. The getter is first called in the step's
// Begin, not here. Callers spell out T because it cannot be deduced from a lambda. shortestAngles
// matters only for glm::vec3, where Begin rewrites the end per axis: from 350 to 10 degrees the
// remainder of -340 by 360 is 20, so the axis runs on to 370 instead of back through 180.
template <class T>
TweenPtr Value(std::function<T()> get, std::function<void(const T&)> set, T to, float seconds, Object* target,
               bool shortestAngles = false) {
    auto step = std::make_unique<ValueStep<T>>(std::move(get), std::move(set), to, seconds);
    step->SetShortestAngles(shortestAngles);
    return Tweens::Run(std::move(step), target);
}

// Counterpart of Value for shakes, which take settings instead of an end value. Position, Euler
// angles and scale all fit because each is read and written as a glm::vec3.
TweenPtr Shaking(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, float seconds,
                 ShakeSettings settings, Object* target) {
    return Tweens::Run(std::make_unique<ShakeStep>(std::move(get), std::move(set), seconds, settings),
                       target);
}

// C needs a color field and must convert to Object*, since the same pointer serves the lambdas and
// is the tween's target.
template <class C>
TweenPtr ColorOf(C* c, Color to, float seconds) {
    return Value<Color>([c] { return c->color; }, [c](const Color& v) { c->color = v; }, to, seconds, c);
}

// Writes the alpha channel alone, so other code may change red, green and blue during a fade. A
// ColorTo on the same component writes alpha too, and the two would overwrite each other.
template <class C>
TweenPtr AlphaOf(C* c, float alpha, float seconds) {
    return Value<float>([c] { return c->color.a; }, [c](const float& v) { c->color.a = v; }, alpha, seconds,
                        c);
}

}  // namespace

// Takes ownership of the step, so the step's target has to be set before it is moved into the
// tween. The tween is registered before it is returned, so settings chained by the caller reach
// one that the manager already holds.
TweenPtr Tweens::Run(std::unique_ptr<TweenStep> step, Object* target) {
    auto t = Tween::Create();
    // Without a target nothing ties the tween to an object's life, so whatever the step captures
    // must stay alive until the tween is done or killed.
    if (target) {
        step->SetTarget(target);
        t->SetTarget(target);
    }
    t->AppendStep(std::move(step));
    TweenManager::Get().Add(t);
    return t;
}

// The concrete overloads let callers pass plain lambdas, from which Value could not deduce its
// type. The target may be null here, while the property tweens below name one themselves.
TweenPtr Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float to,
                    float seconds, Object* target) {
    return Value<float>(std::move(get), std::move(set), to, seconds, target);
}
TweenPtr Tweens::To(std::function<glm::vec2()> get, std::function<void(const glm::vec2&)> set, glm::vec2 to,
                    float seconds, Object* target) {
    return Value<glm::vec2>(std::move(get), std::move(set), to, seconds, target);
}
TweenPtr Tweens::To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 to,
                    float seconds, Object* target) {
    return Value<glm::vec3>(std::move(get), std::move(set), to, seconds, target);
}
TweenPtr Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                    float seconds, Object* target) {
    return Value<Color>(std::move(get), std::move(set), to, seconds, target);
}

TweenPtr Tweens::Move(Transform* t, glm::vec3 to, float seconds) {
    return Value<glm::vec3>([t] { return t->position(); }, [t](const glm::vec3& v) { t->setPosition(v); }, to,
                            seconds, t);
}
TweenPtr Tweens::LocalMove(Transform* t, glm::vec3 to, float seconds) {
    return Value<glm::vec3>([t] { return t->localPosition(); },
                            [t](const glm::vec3& v) { t->setLocalPosition(v); }, to, seconds, t);
}
// The setter reads y and z afresh on each call instead of keeping them from the start, so tweens
// on the other two axes can run at the same time without being undone.
TweenPtr Tweens::LocalMoveX(Transform* t, float to, float seconds) {
    return Value<float>([t] { return t->localPosition().x; },
                        [t](const float& v) {
                            t->setLocalPosition({v, t->localPosition().y, t->localPosition().z});
                        },
                        to, seconds, t);
}
TweenPtr Tweens::LocalMoveY(Transform* t, float to, float seconds) {
    return Value<float>([t] { return t->localPosition().y; },
                        [t](const float& v) {
                            t->setLocalPosition({t->localPosition().x, v, t->localPosition().z});
                        },
                        to, seconds, t);
}
TweenPtr Tweens::LocalMoveZ(Transform* t, float to, float seconds) {
    return Value<float>([t] { return t->localPosition().z; },
                        [t](const float& v) {
                            t->setLocalPosition({t->localPosition().x, t->localPosition().y, v});
                        },
                        to, seconds, t);
}
// Quaternions are blended with glm::slerp, which takes the shorter arc, so asking for a 270-degree
// turn gives 90 degrees the other way.
TweenPtr Tweens::Rotate(Transform* t, glm::quat to, float seconds) {
    return Value<glm::quat>([t] { return t->rotation(); }, [t](const glm::quat& q) { t->setRotation(q); }, to,
                            seconds, t);
}
// PathStep is given the transform itself, so no getter or setter is needed.
TweenPtr Tweens::Path(Transform* t, std::vector<glm::vec3> waypoints, float seconds, PathOptions options) {
    return Run(std::make_unique<PathStep>(t, std::move(waypoints), seconds, std::move(options)), t);
}
// The trailing true asks for the shortest way on each axis. A full turn cannot be made this way:
// from 0 to 360 the remainder is 0, and the axis stays still.
TweenPtr Tweens::LocalRotate(Transform* t, glm::vec3 eulerTo, float seconds) {
    return Value<glm::vec3>([t] { return t->localEulerAngles(); },
                            [t](const glm::vec3& e) { t->setLocalEulerAngles(e); }, eulerTo, seconds, t,
                            true);
}
TweenPtr Tweens::Scale(Transform* t, glm::vec3 to, float seconds) {
    return Value<glm::vec3>([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->setLocalScale(v); },
                            to, seconds, t);
}
// The single value fills all three axes, so 2 ends at (2, 2, 2) even when the start was uneven.
TweenPtr Tweens::Scale(Transform* t, float to, float seconds) {
    return Scale(t, glm::vec3(to), seconds);
}

// Writes the same local position as LocalMove, so running both on one transform makes them compete
// for it.
TweenPtr Tweens::ShakePosition(Transform* t, float seconds, ShakeSettings settings) {
    return Shaking([t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->setLocalPosition(v); },
                   seconds, settings, t);
}
TweenPtr Tweens::ShakeRotation(Transform* t, float seconds, ShakeSettings settings) {
    return Shaking([t] { return t->localEulerAngles(); },
                   [t](const glm::vec3& v) { t->setLocalEulerAngles(v); }, seconds, settings, t);
}
TweenPtr Tweens::ShakeScale(Transform* t, float seconds, ShakeSettings settings) {
    return Shaking([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->setLocalScale(v); }, seconds,
                   settings, t);
}

TweenPtr Tweens::AnchorPos(RectTransform* r, glm::vec2 to, float seconds) {
    return Value<glm::vec2>([r] { return r->anchoredPosition; },
                            [r](const glm::vec2& v) { r->anchoredPosition = v; }, to, seconds, r);
}
// x and y are kept in the rect's anchoredPosition but z in the transform, so the value is put
// together from both when read and split again when written.
TweenPtr Tweens::AnchorPos3D(RectTransform* r, glm::vec3 to, float seconds) {
    return Value<glm::vec3>([r] { return glm::vec3(r->anchoredPosition, r->transform()->localPosition().z); },
                            [r](const glm::vec3& v) {
                                r->anchoredPosition = {v.x, v.y};
                                // The local x and y go back as they were read, so this write
                                // changes z alone.
                                glm::vec3 p = r->transform()->localPosition();
                                r->transform()->setLocalPosition({p.x, p.y, v.z});
                            },
                            to, seconds, r);
}
TweenPtr Tweens::SizeDelta(RectTransform* r, glm::vec2 to, float seconds) {
    return Value<glm::vec2>([r] { return r->sizeDelta; }, [r](const glm::vec2& v) { r->sizeDelta = v; }, to,
                            seconds, r);
}

TweenPtr Tweens::ColorTo(Image* image, Color to, float seconds) {
    return ColorOf(image, to, seconds);
}
TweenPtr Tweens::Fade(Image* image, float alpha, float seconds) {
    return AlphaOf(image, alpha, seconds);
}
TweenPtr Tweens::FillAmount(Image* image, float to, float seconds) {
    return Value<float>([image] { return image->fillAmount; },
                        [image](const float& v) { image->fillAmount = v; }, to, seconds, image);
}
TweenPtr Tweens::ColorTo(Text* text, Color to, float seconds) {
    return ColorOf(text, to, seconds);
}
TweenPtr Tweens::Fade(Text* text, float alpha, float seconds) {
    return AlphaOf(text, alpha, seconds);
}
TweenPtr Tweens::ColorTo(SpriteRenderer* sprite, Color to, float seconds) {
    return ColorOf(sprite, to, seconds);
}
TweenPtr Tweens::Fade(SpriteRenderer* sprite, float alpha, float seconds) {
    return AlphaOf(sprite, alpha, seconds);
}
// A CanvasGroup is faded through its own alpha field, so AlphaOf, which works on color.a, is not
// used.
TweenPtr Tweens::Fade(CanvasGroup* group, float alpha, float seconds) {
    return Value<float>([group] { return group->alpha; }, [group](const float& v) { group->alpha = v; },
                        alpha, seconds, group);
}
TweenPtr Tweens::Typing(Text* text, std::string to, float seconds) {
    return Run(std::make_unique<TypingStep>(text, std::move(to), seconds), text);
}

TweenPtr Tweens::FieldOfView(Camera* camera, float to, float seconds) {
    return Value<float>([camera] { return camera->fieldOfView; },
                        [camera](const float& v) { camera->fieldOfView = v; }, to, seconds, camera);
}
TweenPtr Tweens::OrthoSize(Camera* camera, float to, float seconds) {
    return Value<float>([camera] { return camera->orthographicSize; },
                        [camera](const float& v) { camera->orthographicSize = v; }, to, seconds, camera);
}
// The transform moves, but the camera is the target, so Kill has to be given the camera to stop
// this shake.
TweenPtr Tweens::Shake(Camera* camera, float seconds, ShakeSettings settings) {
    Transform* t = camera->transform();
    return Shaking([t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->setLocalPosition(v); },
                   seconds, settings, camera);
}

TweenPtr Tweens::Volume(AudioSource* source, float to, float seconds) {
    return Value<float>([source] { return source->volume; }, [source](const float& v) { source->volume = v; },
                        to, seconds, source);
}

// There is no step yet, so Run does not fit. The tween is registered while still empty, and the
// caller fills it afterwards.
TweenPtr Tweens::Sequence() {
    auto t = Tween::Create();
    TweenManager::Get().Add(t);
    return t;
}

// The interval is appended before the callback, and that order is what holds fn back. No target is
// set here, so what fn captures must live until the call is made.
TweenPtr Tweens::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    auto t = Sequence();
    t->AppendInterval(seconds)->AppendCallback(std::move(fn))->SetUpdate(realTime);
    return t;
}

// Matches on the target a tween was given, so one started through To and left without a target is
// not found by passing the object it changes.
int Tweens::Kill(Object* target, bool complete) {
    return TweenManager::Get().Kill(target, complete);
}
void Tweens::KillAll(bool complete) {
    TweenManager::Get().KillAll(complete);
}

}  // namespace engine
