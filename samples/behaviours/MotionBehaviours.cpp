// The scale curve, spin, orbit, follow camera, random animation phase and trail reset.
#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "samples/behaviours/FollowCamera.h"
#include "samples/behaviours/HaloBeatRandStart.h"
#include "samples/behaviours/LocalScaleAnim.h"
#include "samples/behaviours/RandomRotation.h"
#include "samples/behaviours/SpinFixed.h"
#include "samples/behaviours/TrailOpt.h"

ENGINE_REFLECT(LocalScaleAnim) {}
ENGINE_REFLECT(SpinFixed) {
    type.Method("ApplyDelta", &SpinFixed::ApplyDelta);
}
ENGINE_REFLECT(RandomRotation) {
    type.Method("OrbitAroundNucleus", &RandomRotation::OrbitAroundNucleus);
}
ENGINE_REFLECT(FollowCamera) {
    type.Method("TopView", &FollowCamera::TopView);
}
ENGINE_REFLECT(HaloBeatRandStart) {}
ENGINE_REFLECT(TrailOpt) {}

// ---- scale curve ----------------------------------------------------------------

void LocalScaleAnim::Awake() {
    // The scale stored below is the resting value for the axes that are not animated. It is read
    // once, at creation, so enabling again later never takes an animated scale for the original
    // one.
    if (!anchor) anchor = sceneObject();
    anchorTransform = anchor->transform();
    const glm::vec3 s = anchorTransform->localScale();
    localScaleX = s.x;
    localScaleY = s.y;
    localScaleZ = s.z;
}

// startTime and every later reading must come from the same clock, so ignoreTimeScale has to stay
// as it is while the object is enabled.
float LocalScaleAnim::Now() const {
    return ignoreTimeScale ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

void LocalScaleAnim::OnEnable() {
    startTime = Now();
    if (!anchor) anchor = sceneObject();
    anchorTransform = anchor->transform();
    // Applies the start of the curve at once, so the object does not keep the scale of its last
    // run until the first Update.
    Apply(0);
}

void LocalScaleAnim::Update() {
    Apply(Now() - startTime);
}

void LocalScaleAnim::Apply(float curveTime) {
    if (!anchorTransform) return;
    // The value replaces the scale on the chosen axes and is not multiplied into it: a curve value
    // of 0.5 with a multiplier of 3 gives 1.5, whatever scale the object began with.
    const float v = animCurve.Evaluate(curveTime) * multiplier;
    anchorTransform->setLocalScale({x ? v : localScaleX, y ? v : localScaleY, z ? v : localScaleZ});
}

// ---- spin -----------------------------------------------------------------------

void SpinFixed::OnEnable() {
    rigid = sceneObject()->GetComponent<engine::Rigidbody>();
    mTrans = transform();
    engine::Random& random = engine::Random::Shared();
    // Drawn again at each enable and added to the unchanged rotationsPerSecond, so offsets never
    // pile up over repeated enabling.
    glm::vec3 offset{0};
    for (int i = 0; i < 3; ++i) offset[i] = random.Range(-rotationRandomRange[i], rotationRandomRange[i]);
    realRotationPerSecond = rotationsPerSecond + offset;
    // Restarts the real-time measure, or the first step would include all the time spent disabled.
    oldRealTime = engine::Time::realtimeSinceStartup();
}

float SpinFixed::Step() const {
    return ignoreTimeScale ? realDelta : engine::Time::smoothDeltaTime();
}

void SpinFixed::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    realDelta = now - oldRealTime;
    oldRealTime = now;
    if (!rigid) ApplyDelta(Step());
}

void SpinFixed::FixedUpdate() {
    if (rigid) ApplyDelta(Step());
}

void SpinFixed::ApplyDelta(float delta) {
    if (!mTrans) mTrans = transform();
    // Turns become degrees: 0.5 turns a second over 0.02 s is 3.6 degrees. The step stands on the
    // left of the product, so it turns about the world axes, not the object's own.
    const glm::vec3 degrees = realRotationPerSecond * 360.0f * delta;
    mTrans->setRotation(engine::QuatFromEulerDegrees(degrees) * mTrans->rotation());
}

// ---- orbit ----------------------------------------------------------------------

void RandomRotation::Update() {
    OrbitAroundNucleus();
}

void RandomRotation::OrbitAroundNucleus() {
    const glm::vec3 p = nucleus ? nucleus->position() : glm::vec3(0);
    const float r = orbitRadius;
    const float ay = glm::radians(currentAngleY), axz = glm::radians(currentAngleXZ), a = glm::radians(angle);
    // `angle` tilts the orbit about the x axis: 0 keeps it flat in xz, 90 stands it up in xy. The
    // distance stays orbitRadius only while the two running angles are equal; both grow by the
    // same step, so any starting difference remains.
    transform()->setPosition({p.x + std::cos(ay) * r, p.y + r * std::sin(axz) * std::sin(a),
                              p.z + r * std::sin(ay) * std::cos(a)});
    const float step = electronSpeed * engine::Time::deltaTime();
    currentAngleY += step;
    currentAngleXZ += step;
}

// ---- follow camera --------------------------------------------------------------

void FollowCamera::Start() {
    _myTF = transform();
}

void FollowCamera::LateUpdate() {
    if (!_target || !_myTF) return;
    // At speed 5 a frame of 0.02 s covers a tenth of the remaining way. The upper limit keeps a
    // long frame from overshooting the target.
    const float k = std::clamp(engine::Time::deltaTime() * _speed, 0.0f, 1.0f);
    const glm::vec3 from = _myTF->position();
    _myTF->setPosition(from + (_target->position() - from) * k);
}

void FollowCamera::SetCamara(engine::Transform* tf) {
    _target = tf;
}

void FollowCamera::TopView() {
    _target = nullptr;
    // Uses transform() and not _myTF, so this also works before Start has run.
    transform()->setPosition(glm::vec3(0));
}

// ---- random animation phase -----------------------------------------------------

void HaloBeatRandStart::OnEnable() {
    if (auto* anim = sceneObject()->GetComponent<engine::Animator>())
        anim->Play("idle", 0, engine::Random::Shared().Value());
}

// ---- trail reset ----------------------------------------------------------------

void TrailOpt::Awake() {
    trail = sceneObject()->GetComponent<engine::TrailRenderer>();
    // Must be read before OnEnable sets the time to 0; reading it at each enable could store that
    // 0 as the normal length.
    if (trail) mTime = trail->time;
}

void TrailOpt::OnEnable() {
    if (!trail) return;
    trail->setEnabled(true);
    trail->time = 0;
    resetFrame = trailResetFrame;
}

void TrailOpt::Update() {
    if (resetFrame <= 0) return;
    // With trailResetFrame at 2, the first Update counts down to 1 and the second restores the
    // time. The restore happens only on reaching 0 from above, so trailResetFrame needs to be at
    // least 1.
    if (--resetFrame == 0 && trail) trail->time = mTime;
}
