/*
 * Moves an object along a closed run of waypoints in local space. MakeTween builds the loop from
 * the waypoints and duration, PlayTween starts it, and Update advances the elapsed time and places
 * the object. The flags _made and _playing tie these together: a loop is built only when needed
 * and moves only while playing.
 */
#include "framework/ui/PathMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(PathMove) {
    type.Method("MakeTween", &PathMove::MakeTween);
    type.Method("PlayTween", &PathMove::PlayTween);
    type.Method("PauseTween", &PathMove::PauseTween);
}

void PathMove::Init() {
    const glm::vec3 p = transform()->localPosition();
    // Turns offsets into local positions by adding the starting point, so a second call would
    // shift the path again.
    for (auto& w : waypoint) w += p;
}

void PathMove::MakeTween() {
    // A running loop first runs to its end.
    if (_made && !_loop.empty() && _playing) transform()->setLocalPosition(waypoint.back());
    float speed = speedMultiplier > 0 ? speedMultiplier : 1;
    // A duration of 4 with a multiplier of 2 gives a 2-second loop; multipliers of zero or less
    // count as 1.
    _loop.Make(waypoint, duration / speed);
    _elapsed = 0;
    _made = true;
}

void PathMove::PlayTween() {
    if (!_made) MakeTween();
    if (!waypoint.empty()) transform()->setLocalPosition(waypoint[0]);
    _playing = true;
}

void PathMove::OnEnable() {
    if (startWithEnable) PlayTween();
}

void PathMove::OnDisable() {
    // The loop is killed with the object; enabling again makes a new one.
    _playing = false;
    _made = false;
}

void PathMove::Remake() {
    bool wasPlaying = _playing;
    // Cleared before MakeTween, which would otherwise first put the object on the last waypoint.
    _playing = false;
    _made = false;
    MakeTween();
    // A playing path starts over from its first waypoint; a stopped one is only rebuilt.
    if (wasPlaying) {
        if (!waypoint.empty()) transform()->setLocalPosition(waypoint[0]);
        _playing = true;
    }
}

void PathMove::ChangeSpeedMultiplier(float multiplier) {
    speedMultiplier = multiplier;
    Remake();
}

void PathMove::ChangeDuration(float seconds) {
    duration = seconds;
    Remake();
}

void PathMove::Update() {
    if (!_playing || _loop.empty()) return;
    _elapsed += isRealtime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    transform()->setLocalPosition(_loop.At(_elapsed));
}

}  // namespace QXPackage
