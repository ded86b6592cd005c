// Gives its renderer the material `matName` of the asset bundle `bundleName`
// when created (the bundle comes through the bundle manager).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage {

class AssignABundleMat : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AssignABundleMat";

    engine::Ref<engine::MeshRenderer> render;
    std::string bundleName;
    std::string matName;

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("render", render);
        v("bundleName", bundleName);
        v("matName", matName);
    }
};

}  // namespace QXPackage
