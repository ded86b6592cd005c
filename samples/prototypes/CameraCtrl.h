// The planet viewer's camera: orbits the origin, zooms with the wheel between
// MIN_DIST and MAX_DIST, turns with the first button, turns the light with the
// second and slides the view off centre with the third.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

class CameraCtrl : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "CameraCtrl";
    engine::Ref<engine::Transform> light;
    engine::Ref<engine::MeshRenderer> earthRenderer;
    engine::Ref<engine::MeshRenderer> atmosphereRenderer;
    float MIN_DIST = 200;
    float MAX_DIST = 5000;
    float dist = 400;
    glm::quat cameraRotation{1, 0, 0, 0};
    glm::vec2 targetOffCenter{0};
    glm::vec2 offCenter{0};

    void Start() override;
    void Update() override;

    // One wheel step: forward (above 0) multiplies the distance by 0.87, backward by 1.15, clamped.
    void Zoom(float wheel);
    // Degrees of turn per unit of mouse movement at the current distance.
    float OrbitSpeed() const;
    void Orbit(glm::vec2 mouse);
    void Place();

    template <class V>
    void Fields(V& v) {
        v("light", light);
        v("earthRenderer", earthRenderer);
        v("atmosphereRenderer", atmosphereRenderer);
        v("MIN_DIST", MIN_DIST);
        v("MAX_DIST", MAX_DIST);
        v("dist", dist);
    }
};
