// Copies its anchored position to other rects each frame; they are shown and
// hidden with it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace QXPackage::Vorlane {

class UIPositionLink : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIPositionLink";

    std::vector<engine::Ref<engine::RectTransform>> _targetUI;
    bool _syncActive = true;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_targetUI", _targetUI);
        v("_syncActive", _syncActive);
    }

private:
    void SetTargetsActive(bool on);
};

}  // namespace QXPackage::Vorlane
