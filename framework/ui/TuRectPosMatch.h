// Keeps a rect over a named button or named UI element of the menu manager's
// registries (the element wins when both names are found): a UI target's
// pivot is put on the source's pivot on screen, anything else takes the
// source's world position.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace QXPackage {

class TuRectPosMatch : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TuRectPosMatch";

    std::string buttonName;
    std::string uiName;
    engine::Ref<engine::RectTransform> target;
    engine::Ref<engine::Transform> source;

    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("buttonName", buttonName);
        v("uiName", uiName);
        v("target", target);
    }

private:
    void Attach();
};

}  // namespace QXPackage
