/*
 * Each frame turns input into changes of distance, rotation, light or offset, and Place then
 * rebuilds the camera's transform from the stored values. The transform is an output only after
 * Start, so a change made to it elsewhere is overwritten by the next Update.
 */
#include "samples/prototypes/CameraCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

ENGINE_REFLECT(CameraCtrl) {}

void CameraCtrl::Start() {
    // Only the viewing direction is taken from the scene; the first Place moves the camera to dist
    // from the origin.
    transform()->LookAt(glm::vec3(0));
    cameraRotation = transform()->rotation();
}

void CameraCtrl::Zoom(float wheel) {
    if (wheel > 0) dist *= 0.87f;
    if (wheel < 0) dist *= 1.15f;
    if (dist < MIN_DIST) dist = MIN_DIST;
    if (dist > MAX_DIST) dist = MAX_DIST;
}

float CameraCtrl::OrbitSpeed() const {
    // Turning slows down near the planet: at 200 the speed is 1.2, and from about 267 on the cap
    // of 2 holds. Below 100 it would turn negative, so MIN_DIST must stay above that.
    return std::min((dist - 100) / 100 * 1.2f, 2.0f);
}

void CameraCtrl::Orbit(glm::vec2 mouse) {
    float speed = OrbitSpeed();
    // Multiplying on the right turns about the camera's own axes, not the world's.
    cameraRotation = cameraRotation * glm::angleAxis(glm::radians(mouse.x * speed), glm::vec3(0, 1, 0));
    cameraRotation = cameraRotation * glm::angleAxis(glm::radians(mouse.y * speed), glm::vec3(-1, 0, 0));
}

void CameraCtrl::Place() {
    engine::Transform* t = transform();
    t->setRotation(cameraRotation);
    // Stepping back along the view direction keeps the origin straight ahead before the sideways
    // shift.
    glm::vec3 p = cameraRotation * glm::vec3(0, 0, -dist);
    t->setPosition(p + t->right() * offCenter.x + t->up() * offCenter.y);
}

void CameraCtrl::Update() {
    Zoom(engine::Input::mouseScrollDelta().y);
    glm::vec2 mouse(0);
    // With several touches the last one counts; with none the movement stays zero.
    for (auto& touch : engine::Input::touches()) mouse = touch.deltaPosition;
    if (engine::Input::GetMouseButton(0) && mouse != glm::vec2(0)) {
        Orbit(mouse);
    } else if (engine::Input::GetMouseButton(1)) {
        if (light)
            light->setLocalRotation(light->localRotation() *
                                    glm::angleAxis(glm::radians(-2 * mouse.x), glm::vec3(0, 1, 0)));
    } else if (engine::Input::GetMouseButton(2)) {
        targetOffCenter += mouse * -10.0f;
        auto* cam = GetComponent<engine::Camera>();
        float fov = cam ? cam->fieldOfView : 60;
        float w = float(engine::Application::screenWidth()),
              h = float(std::max(1, engine::Application::screenHeight()));
        // At 1920 by 1080, fov 60 and dist 400 the factor is about 0.0855, so a movement of 10
        // shifts the view by about 8.55. A later zoom does not rescale the offset until this
        // button is held again.
        offCenter = targetOffCenter * (w * 0.5625f / h * std::tan(glm::radians(fov) / 2) * dist / h / 2.5f);
    }
    Place();
}
