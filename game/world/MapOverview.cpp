/*
 * Fits the map into the picture by trial: it builds a flat bounding rectangle from the map's edge
 * cells, then moves the camera along one fixed line of sight and searches for the shortest
 * distance at which all four corners project inside the margins. The probing moves the real
 * camera, so its transform changes with every distance tried.
 */
#include "game/world/MapOverview.h"

#include <glm/glm.hpp>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

bool MapOverview::FrameCamera(engine::Camera& camera, const MakeWorldHexa& world, float pitchDegrees,
                              float margin) {
    Point size = world._hexMapSize;
    if (size.x < 0 || size.y < 0) return false;
    // The outer corners of the corner cells (a cell reaches about one unit from its centre).
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (int y : {-size.y, -size.y + 1, size.y - 1, size.y})
        for (int x : {-size.x, size.x}) {
            glm::vec3 c = world.GetPointFromMat(Point(x, y));
            lo = glm::min(lo, c - glm::vec3(1, 0, 1));
            hi = glm::max(hi, c + glm::vec3(1, 0, 1));
        }
    glm::vec3 corners[4] = {{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {lo.x, 0, hi.z}, {hi.x, 0, hi.z}};
    glm::vec3 centre = (lo + hi) * 0.5f;
    centre.y = 0;
    float pitch = glm::radians(pitchDegrees);
    // Unit length, so distance is in world units: at 55 degrees this is about (0, 0.82, -0.57),
    // above the centre and towards negative z.
    glm::vec3 back(0, std::sin(pitch), -std::cos(pitch));
    auto* t = camera.transform();
    t->setRotation(engine::Transform::FromEuler({pitchDegrees, 0, 0}));
    auto fits = [&](float distance) {
        t->setPosition(centre + back * distance);
        glm::vec2 screen = camera.TargetSize();
        for (const auto& p : corners) {
            glm::vec3 s = camera.WorldToScreenPoint(p);
            if (s.z <= camera.nearClip || s.x < screen.x * margin || s.x > screen.x * (1 - margin) ||
                s.y < screen.y * margin || s.y > screen.y * (1 - margin))
                return false;
        }
        return true;
    };
    // The nearest distance that fits, by halving between one that does not and one that does.
    float near = 1, far = 2;
    while (!fits(far) && far < 1e4f) far *= 2;
    for (int i = 0; i < 24; ++i) {
        float mid = (near + far) * 0.5f;
        (fits(mid) ? far : near) = mid;
    }
    // The last halving may have tried a distance that failed, so the camera is set once more, to
    // the upper bound.
    fits(far);
    return true;
}

}  // namespace QXPackage::Vorlane
