// Gives its renderer one material per entry, each from its own asset bundle,
// when created (the bundles come through the bundle manager).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage {

class AssignABundleMatList : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AssignABundleMatList";

    struct Info {
        std::string bundleName;
        std::string matName;

        template <class V>
        void Fields(V& v) {
            v("bundleName", bundleName);
            v("matName", matName);
        }
    };

    engine::Ref<engine::MeshRenderer> render;
    std::vector<Info> info;

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("render", render);
        v("info", info);
    }
};

}  // namespace QXPackage
