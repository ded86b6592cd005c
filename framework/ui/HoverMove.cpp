/*
 * Moves an object along a closed random path around the local position it had when Init ran. Init
 * builds the waypoints and hands them to the path loop; Update adds frame time and places the
 * object while playing. Pausing keeps the elapsed time, so play resumes where it stopped.
 */
#include "framework/ui/HoverMove.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(HoverMove) {
    type.Method("PlayTween", &HoverMove::PlayTween);
    type.Method("PauseTween", &HoverMove::PauseTween);
}

void HoverMove::Init() {
    // Below 4 the second and the second-to-last point would coincide or fall outside the list.
    if (pointNum < 4) {
        engine::Log::Warningf("HoverMove \"{}\": pointNum {} is below 4, using 4", sceneObject()->name(),
                              pointNum);
        pointNum = 4;
    }
    // Random points come from the animators' own generator, so hovering models
    // never shift the game's seeded rolls.
    auto around = [this] {
        engine::Random& r = CurveClock::Generator();
        return glm::vec3(r.Range(-hoverRange.x, hoverRange.x), r.Range(-hoverRange.y, hoverRange.y),
                         r.Range(-hoverRange.z, hoverRange.z));
    };
    const glm::vec3 p = transform()->localPosition();
    // The first and last entries keep this rest position, which closes the loop.
    waypoint.assign(size_t(pointNum), p);
    // The points next to both ends lie opposite each other, at plus and minus half of r, so the
    // object returns and leaves again in the same direction without a kink.
    glm::vec3 r = around();
    waypoint[1] = p + r * 0.5f;
    waypoint[size_t(pointNum - 2)] = p - r * 0.5f;
    for (int i = 2; i <= pointNum - 3; ++i) waypoint[size_t(i)] = p + around();
    _loop.Make(waypoint, duration);
    _elapsed = 0;
    _playing = false;
}

void HoverMove::OnEnable() {
    if (startWithEnable) PlayTween();
}

void HoverMove::Update() {
    if (!_playing || _loop.empty()) return;
    _elapsed += isRealtime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    transform()->setLocalPosition(_loop.At(_elapsed));
}

}  // namespace QXPackage
