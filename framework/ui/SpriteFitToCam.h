// Sizes a world sprite to fill its camera's view at the sprite's distance
// (times `_multiply`), when enabled.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace QXPackage {

class SpriteFitToCam : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SpriteFitToCam";

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SpriteRenderer> _sprite;
    float _multiply = 1;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_cam", _cam);
        v("_sprite", _sprite);
        v("_multiply", _multiply);
    }
};

}  // namespace QXPackage
