// Starting tweens: each function makes a running tween of one step on a target
// (stopped safely when the target is destroyed), returned so that callers can
// give it an ease, a delay, real-time update, a completion callback, or place it
// in a sequence:
//   Tweens::LocalMove(tr, {0, 2, 0}, 0.5f)->SetEase(Ease::OutQuad)->OnComplete(done);
//   auto seq = Tweens::Sequence();
//   seq->Append(Tweens::Fade(image, 0, 0.3f))->AppendInterval(0.1f)->AppendCallback(next);
// Values start from where they stand when the step begins (after any delay).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/PathStep.h"
#include "engine/tween/ShakeStep.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;

class Tweens {
public:
    // Any value through a getter and a setter; the target, when given, bounds its life.
    static TweenPtr To(std::function<float()> get, std::function<void(const float&)> set, float to,
                       float seconds, Object* target = nullptr);
    static TweenPtr To(std::function<glm::vec2()> get, std::function<void(const glm::vec2&)> set,
                       glm::vec2 to, float seconds, Object* target = nullptr);
    static TweenPtr To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                       glm::vec3 to, float seconds, Object* target = nullptr);
    static TweenPtr To(std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                       float seconds, Object* target = nullptr);

    // Transforms.
    static TweenPtr Move(Transform* t, glm::vec3 to, float seconds);
    static TweenPtr LocalMove(Transform* t, glm::vec3 to, float seconds);
    static TweenPtr LocalMoveX(Transform* t, float to, float seconds);
    static TweenPtr LocalMoveY(Transform* t, float to, float seconds);
    static TweenPtr LocalMoveZ(Transform* t, float to, float seconds);
    static TweenPtr Rotate(Transform* t, glm::quat to, float seconds);
    // Local Euler angles in degrees, each axis the short way round.
    static TweenPtr LocalRotate(Transform* t, glm::vec3 eulerTo, float seconds);
    // Along a Catmull-Rom path through the waypoints (see PathStep).
    static TweenPtr Path(Transform* t, std::vector<glm::vec3> waypoints, float seconds,
                         PathOptions options = {});
    static TweenPtr Scale(Transform* t, glm::vec3 to, float seconds);
    static TweenPtr Scale(Transform* t, float to, float seconds);
    static TweenPtr ShakePosition(Transform* t, float seconds, ShakeSettings settings = {});
    static TweenPtr ShakeRotation(Transform* t, float seconds, ShakeSettings settings = {});
    static TweenPtr ShakeScale(Transform* t, float seconds, ShakeSettings settings = {});

    // Rect transforms: the anchored position (with the local z in the 3D form) and the size.
    static TweenPtr AnchorPos(RectTransform* r, glm::vec2 to, float seconds);
    static TweenPtr AnchorPos3D(RectTransform* r, glm::vec3 to, float seconds);
    static TweenPtr SizeDelta(RectTransform* r, glm::vec2 to, float seconds);

    // Colours and fades.
    static TweenPtr ColorTo(Image* image, Color to, float seconds);
    static TweenPtr Fade(Image* image, float alpha, float seconds);
    static TweenPtr FillAmount(Image* image, float to, float seconds);
    static TweenPtr ColorTo(Text* text, Color to, float seconds);
    static TweenPtr Fade(Text* text, float alpha, float seconds);
    static TweenPtr ColorTo(SpriteRenderer* sprite, Color to, float seconds);
    static TweenPtr Fade(SpriteRenderer* sprite, float alpha, float seconds);
    static TweenPtr Fade(CanvasGroup* group, float alpha, float seconds);
    // Types the text into the label (see TypingStep: rich-text tags stay whole).
    static TweenPtr Typing(Text* text, std::string to, float seconds);

    // Cameras: lens and a shake of the camera's local position.
    static TweenPtr FieldOfView(Camera* camera, float to, float seconds);
    static TweenPtr OrthoSize(Camera* camera, float to, float seconds);
    static TweenPtr Shake(Camera* camera, float seconds, ShakeSettings settings = {});

    // Sound.
    static TweenPtr Volume(AudioSource* source, float to, float seconds);

    // An empty running tween to fill with Append, Join, AppendInterval and AppendCallback.
    static TweenPtr Sequence();
    // Calls fn after the delay (scaled time, or real time).
    static TweenPtr DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);
    // A running tween of one given step.
    static TweenPtr Run(std::unique_ptr<TweenStep> step, Object* target);

    // Kills the running tweens of a target; returns how many.
    static int Kill(Object* target, bool complete = false);
    static void KillAll(bool complete = false);
};

}  // namespace engine
