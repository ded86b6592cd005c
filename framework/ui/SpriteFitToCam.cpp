/*
 * Takes the sprite's local z as its distance and derives height, then width, from it. The size is
 * set only on enable, so later changes of screen, camera or depth wait for the next one.
 */
#include "framework/ui/SpriteFitToCam.h"

#include <glm/glm.hpp>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(SpriteFitToCam) {}

void SpriteFitToCam::OnEnable() {
    if (!_cam || !_sprite) return;
    // With z = 10, a field of view of 60 and a multiplier of 1, h is about 5.77.
    const float h = std::abs(_sprite->transform()->localPosition().z) *
                    std::tan(glm::radians(_cam->fieldOfView) / 2) * _multiply;
    const float aspect =
        engine::Application::screenHeight() > 0
            ? float(engine::Application::screenWidth()) / float(engine::Application::screenHeight())
            : 1.0f;
    _sprite->size = {h * aspect, h};
}

}  // namespace QXPackage
