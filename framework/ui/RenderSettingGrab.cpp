/*
 * Copies render settings between the engine's global state and this asset: GrabRenderSetting reads
 * them in and AdjustSetting writes them back. The sky does not make the round trip: grabbing keeps
 * the live material in _skyBox, while applying asks the shared loader for _refSkyBox, which has to
 * be set separately.
 */
#include "framework/ui/RenderSettingGrab.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Light.h"

namespace QXPackage {

namespace {

engine::Light* MainLight() {
    for (auto* light : engine::FindObjectsOfType<engine::Light>())
        if (light->sceneObject()->CompareTag("MainLight")) return light;
    return nullptr;
}

}  // namespace

RenderSettingGrab::SkyLoader& RenderSettingGrab::LoadAsyncSky() {
    // One loader slot serves every setting. It is built on first use and returned by reference, so
    // that the registry can assign its function into it.
    static SkyLoader loader;
    return loader;
}

void RenderSettingGrab::AdjustSetting() {
    engine::RenderSettings::ambientLight = _ambientSkyColor;
    // A setting without a sky of its own leaves the current sky as it is.
    if (_refSkyBox.RuntimeKeyIsValid()) {
        if (auto& load = LoadAsyncSky())
            load(std::make_shared<engine::AssetReference>(_refSkyBox));
        else
            engine::Log::Warningf("RenderSettingGrab \"{}\": no skybox registry to load the sky", name());
    }
    engine::RenderSettings::fog = _fog;
    engine::RenderSettings::fogColor = _fogColor;
    engine::RenderSettings::fogMode = _fogMode;
    engine::RenderSettings::fogDensity = _fogDensity;
    if (_useMainLight) {
        if (auto* light = MainLight()) {
            light->color = _mainLightColor;
            light->intensity = _mainLightIntensity;
        }
    }
}

void RenderSettingGrab::GrabRenderSetting() {
    _ambientSkyColor = engine::RenderSettings::ambientLight;
    _skyBox = engine::RenderSettings::skybox;
    _fog = engine::RenderSettings::fog;
    _fogColor = engine::RenderSettings::fogColor;
    _fogMode = engine::RenderSettings::fogMode;
    _fogDensity = engine::RenderSettings::fogDensity;
    if (auto* light = MainLight()) {
        _useMainLight = true;
        _mainLightColor = light->color;
        _mainLightIntensity = light->intensity;
    } else {
        // The stored light colour and intensity keep their earlier values here; clearing the flag
        // is what stops AdjustSetting from applying them to a light.
        _useMainLight = false;
    }
}

}  // namespace QXPackage

ENGINE_REFLECT(QXPackage::RenderSettingGrab) {
    type.Method("AdjustSetting", &QXPackage::RenderSettingGrab::AdjustSetting);
    type.Method("GrabRenderSetting", &QXPackage::RenderSettingGrab::GrabRenderSetting);
}
