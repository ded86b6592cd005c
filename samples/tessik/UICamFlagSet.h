// Chooses a camera's clear mode from the scene's sky: the sky when the render
// settings have a sky material, a solid colour otherwise.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

namespace QXPackage::Tessik {

class UICamFlagSet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Tessik.UICamFlagSet";
    engine::Ref<engine::Camera> _cam;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_cam", _cam);
    }
};

}  // namespace QXPackage::Tessik
