// A captured set of scene render settings (ambient colour, sky, fog, main light)
// that a screen or a map background applies when it is shown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetReference.h"

namespace QXPackage {

class RenderSettingGrab : public engine::Asset {
public:
    static constexpr std::string_view ClassName = "QXPackage.RenderSettingGrab";

    engine::Color _ambientSkyColor;
    std::shared_ptr<engine::Material> _skyBox;  // stored, never applied
    engine::AssetReference _refSkyBox;          // the skybox material, loaded on demand
    bool _fog = false;
    engine::Color _fogColor;
    engine::FogMode _fogMode = engine::FogMode::Linear;
    float _fogDensity = 0;
    bool _useMainLight = false;
    engine::Color _mainLightColor;
    float _mainLightIntensity = 1;

    // Applies the ambient colour, asks for the sky, sets the fog and, when one is
    // stored and a light tagged "MainLight" exists, the main light's colour and
    // intensity.
    void AdjustSetting();
    // Stores the current render settings and the tagged main light (authoring).
    void GrabRenderSetting();

    // Who loads a sky asynchronously: the game's skybox registry, which fills
    // this in; without one a sky request is logged and dropped.
    using SkyLoader = std::function<void(const std::shared_ptr<engine::AssetReference>&)>;
    static SkyLoader& LoadAsyncSky();

    template <class V>
    void Fields(V& v) {
        v("_ambientSkyColor", _ambientSkyColor);
        v("_skyBox", _skyBox);
        v("_refSkyBox", _refSkyBox);
        v("_fog", _fog);
        v("_fogColor", _fogColor);
        v("_fogMode", _fogMode);
        v("_fogDensity", _fogDensity);
        v("_useMainLight", _useMainLight);
        v("_mainLightColor", _mainLightColor);
        v("_mainLightIntensity", _mainLightIntensity);
    }
};

}  // namespace QXPackage
