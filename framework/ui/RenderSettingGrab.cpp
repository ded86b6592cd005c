#include "framework/ui/RenderSettingGrab.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

void RenderSettingGrab::AdjustSetting() {
    engine::RenderSettings::ambientLight = _ambientSkyColor;
    engine::RenderSettings::fog = _fog;
    engine::RenderSettings::fogColor = _fogColor;
    engine::RenderSettings::fogMode = _fogMode;
    engine::RenderSettings::fogDensity = _fogDensity;
}

}  // namespace QXPackage

ENGINE_REFLECT(QXPackage::RenderSettingGrab) {}
