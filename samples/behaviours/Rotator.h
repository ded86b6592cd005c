// Turns its object about the world up axis through the point where it was created.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"

class Rotator : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "Rotator";
    glm::vec3 pivot{0};
    float speed = 20;  // degrees per second

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }
};
