/*
 * Picks the main camera and converts between world and screen positions. WorldToScreenPoint sends
 * a point through the view and projection matrices, then the viewport; ScreenPointToRay goes back
 * through the viewport and the inverse of the same matrices. ScreenToWorldPoint follows that ray.
 * Both directions take their size from TargetSize and their shape from Aspect, so changes there
 * affect them together.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/ComponentScan.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Camera) {}

Camera* Camera::main() {
    // With several tagged cameras, the scan order decides which one is returned.
    for (auto* c : ComponentScan::Find<Camera>())
        if (c->sceneObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

glm::vec2 Camera::TargetSize() const {
    // A texture without a size yet is passed over, which keeps zero sizes out of the divisions
    // below.
    if (targetTexture && targetTexture->width > 0 && targetTexture->height > 0)
        return {float(targetTexture->width), float(targetTexture->height)};
    return {float(Application::renderWidth()), float(Application::renderHeight())};
}

float Camera::Aspect() const {
    glm::vec2 size = TargetSize();
    // viewport.z and viewport.w are its width and height as fractions: half the width of a 1920 by
    // 1080 target gives 960 / 1080, about 0.89.
    float w = size.x * viewport.z, h = size.y * viewport.w;
    return h > 0 ? w / h : 1.0f;
}

// The world is left-handed (+Z forward); view space looks down -Z as glm expects.
glm::mat4 Camera::ViewMatrix() const {
    // Mirrors z after the world-to-local step: a point 5 units ahead gets a view z of -5.
    glm::mat4 flip = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return flip * transform()->worldToLocalMatrix();
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // orthographicSize and fieldOfView both set the vertical extent, the latter in degrees; the
    // aspect gives the width.
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                          orthographicSize, nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix(Aspect()) * view;
    // In perspective, w is 0 for a point level with the camera, and the division below needs some
    // other value.
    if (clip.w == 0) clip.w = 1e-6f;
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    float w = TargetSize().x, h = TargetSize().y;
    // Goes from -1..1 to 0..1, then into the viewport, then to pixels: ndc.x of 0 on a full
    // viewport 1920 wide gives 960.
    float px = (viewport.x + (ndc.x * 0.5f + 0.5f) * viewport.z) * w;
    float py = (viewport.y + (ndc.y * 0.5f + 0.5f) * viewport.w) * h;
    return {px, py, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    Ray r = ScreenPointToRay(glm::vec2(screen));
    glm::vec3 fwd = transform()->forward();
    // The cosine of the angle between ray and forward. Dividing by it turns a depth along forward
    // into a length along the ray: depth 10 at 0.5 becomes 20.
    float along = glm::dot(r.direction, fwd);
    return r.GetPoint(along != 0 ? screen.z / along : screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    float w = TargetSize().x, h = TargetSize().y;
    float nx = ((screen.x / w - viewport.x) / viewport.z) * 2 - 1;
    float ny = ((screen.y / h - viewport.y) / viewport.w) * 2 - 1;
    glm::mat4 inv = glm::inverse(ProjectionMatrix(Aspect()) * ViewMatrix());
    // The same pixel on the near plane (-1) and the far plane (1). The line between them is the
    // ray, which works for both projections; dividing by w undoes the perspective.
    glm::vec4 a = inv * glm::vec4(nx, ny, -1, 1);
    glm::vec4 b = inv * glm::vec4(nx, ny, 1, 1);
    glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
    return {pa, glm::normalize(pb - pa)};
}

}  // namespace engine
