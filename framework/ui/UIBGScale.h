// Scales a background with the UI camera's mode: `persScale` under the
// perspective camera, 1 under the orthographic one.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace QXPackage {

class UIBGScale : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.UIBGScale";

    engine::Ref<engine::Transform> anchor;
    float persScale = 1;

    void OnEnable() override;
    void OnDisable() override;
    void OnModeChange(int mode);

    template <class V>
    void Fields(V& v) {
        v("anchor", anchor);
        v("persScale", persScale);
    }
};

}  // namespace QXPackage
