// The scene-wide look: skybox material, ambient colour, fog and the main light.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static std::shared_ptr<Material> skybox;
    static Color ambientLight;
    static float ambientIntensity;
    static bool fog;
    static Color fogColor;
    static FogMode fogMode;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;
    static Ref<Light> sun;

    static void Reset();
};

}  // namespace engine
