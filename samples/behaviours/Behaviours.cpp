// The small behaviours that object templates carry.
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "samples/behaviours/QXSimpleDespawn.h"
#include "samples/behaviours/Rotator.h"
#include "samples/behaviours/SeqModelSlide.h"
#include "samples/behaviours/StartFlag.h"
#include "samples/behaviours/ThrusterControl.h"
#include "samples/behaviours/TimeDestroy.h"

ENGINE_REFLECT(ThrusterControl) {}
ENGINE_REFLECT(StartFlag) {}
ENGINE_REFLECT(QXSimpleDespawn) {
    type.Method("Quit", &QXSimpleDespawn::Quit);
}
ENGINE_REFLECT(TimeDestroy) {}
ENGINE_REFLECT(Rotator) {}
ENGINE_REFLECT(SeqModelSlide) {}

// lev is how many of the first two entries are on: 0 none, 1 the first, 2 both. Other values are
// ignored and leave the objects as they were; entries past the second are never touched.
void ThrusterControl::SelectThruster(int lev) {
    if (lev < 0 || lev > 2) return;
    for (size_t i = 0; i < select.size() && i < 2; ++i)
        if (select[i]) select[i]->SetActive(int(i) < lev);
}

// An instance that wakes with _isStart down raises it and becomes its owner. One that wakes with
// it up destroys its own object and never becomes owner.
void StartFlag::Awake() {
    if (_isStart) {
        engine::Destroy(sceneObject());
        return;
    }
    _isStart = true;
    _owner = true;
}

// Only the owner lowers the flag, and only when the application is quitting; destroying the owner
// during play leaves it up.
void StartFlag::OnDestroy() {
    if (_owner && engine::Application::quitRequested()) _isStart = false;
}

float QXSimpleDespawn::Now() const {
    return isRealTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

// Rearms on every enable. With destroyTime 3 at time 12, disableTime is 15 and the first Update
// past that quits; a destroyTime of 0 gives 0, which Update takes as no timer.
void QXSimpleDespawn::OnEnable() {
    isDespawned = false;
    disableTime = destroyTime == 0 ? 0 : Now() + destroyTime;
}

void QXSimpleDespawn::Update() {
    if (Now() > disableTime && disableTime > 0 && !isDespawned) Quit();
}

void QXSimpleDespawn::OnDisable() {
    if (disableToDespawn && !isDespawned) {
        isDespawned = true;
        engine::Destroy(sceneObject());
    }
}

void QXSimpleDespawn::Quit() {
    if (isDespawned) return;
    // Set before Destroy so that an OnDisable following from it does not destroy the object a
    // second time.
    isDespawned = true;
    engine::Destroy(sceneObject());
}

void TimeDestroy::Start() {
    engine::Destroy(sceneObject(), time);
}

void Rotator::Awake() {
    pivot = transform()->position();
}

void Rotator::Update() {
    // The factor is pi / 180, so speed is in degrees per second: 90 over a 0.1 s frame turns 9
    // degrees.
    float angle = speed * engine::Time::deltaTime() * 0.017453292f;
    glm::quat turn = glm::angleAxis(angle, glm::vec3(0, 1, 0));
    engine::Transform* t = transform();
    // The pivot is the position at Awake, so the object spins in place unless something moves it
    // away, and then it circles that point. Multiplying by turn on the left rotates about the
    // world's y axis.
    t->setPosition(pivot + turn * (t->position() - pivot));
    t->setRotation(turn * t->rotation());
}

void SeqModelSlide::OnEnable() {
    _index = 0;
    _nextSlideTime = engine::Time::time() + _delay;
    SlideObject(0);
}

// The first change waits _delay, later ones _interval. The next time counts from now, so a slow
// frame advances one step and skips none. Once _index passes the last object, SlideObject hides
// them all.
void SeqModelSlide::Update() {
    if (engine::Time::time() < _nextSlideTime) return;
    ++_index;
    _nextSlideTime = engine::Time::time() + _interval;
    SlideObject(_index);
    if (_anim) _anim->Play(_animName, 0, 0);
}

void SeqModelSlide::SlideObject(int index) {
    for (size_t i = 0; i < _objs.size(); ++i)
        if (_objs[i]) _objs[i]->SetActive(int(i) == index);
}
