/*
 * Writes stored light map coordinates back to a list of renderers, on enabling or on request.
 */
#include "framework/ui/LightmapCoodiCache.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(LightmapCoodiCache) {
    type.Method("ApplyLightMapInfo", &LightmapCoodiCache::ApplyLightMapInfo);
}

void LightmapCoodiCache::OnEnable() {
    if (applyOnEnable) ApplyLightMapInfo(0);
}

// All renderers get the same map index but each its own scale and offset; entries without a
// renderer are skipped.
void LightmapCoodiCache::ApplyLightMapInfo(int lightmapIndex) {
    for (auto& info : lightmapRenderInfo) {
        if (!info.render) continue;
        info.render->lightmapIndex = lightmapIndex;
        info.render->lightmapScaleOffset = info.lightmapScaleOffset;
    }
}

void LightmapCoodiCache::GrabLightmapRenderInfo() {
    lightmapRenderInfo.clear();
}

}  // namespace QXPackage
