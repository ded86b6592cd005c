// Puts back the baked-light coordinates of its renderers (stored when the
// scene was authored) for a light map: on enabling with applyOnEnable, map 0.
#pragma once

#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage {

class LightmapCoodiCache : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LightmapCoodiCache";

    struct LightRenderInfo {
        engine::Ref<engine::MeshRenderer> render;
        glm::vec4 lightmapScaleOffset{1, 1, 0, 0};

        template <class V>
        void Fields(V& v) {
            v("render", render);
            v("lightmapScaleOffset", lightmapScaleOffset);
        }
    };

    bool applyOnEnable = false;
    std::vector<LightRenderInfo> lightmapRenderInfo;

    void OnEnable() override;
    void ApplyLightMapInfo(int lightmapIndex);
    // Authoring: at run time it leaves an empty list.
    void GrabLightmapRenderInfo();

    template <class V>
    void Fields(V& v) {
        v("applyOnEnable", applyOnEnable);
        v("lightmapRenderInfo", lightmapRenderInfo);
    }
};

}  // namespace QXPackage
