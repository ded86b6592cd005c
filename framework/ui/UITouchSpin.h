// Drag-to-spin of a model on a UI area: a sideways drag sets the spin, which
// eases out after the drag; a click counts only when no drag ran within 0.2 s.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class UITouchSpin : public UpdatableBehaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerClickHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.UITouchSpin";

    engine::Ref<engine::Transform> rotAnchor;
    glm::vec3 rotDir{0, 1, 0};
    float lerpSpeed = 5;
    glm::vec3 prevDragPos{0};
    float rotSpeedLerp = 0;
    float targetSpeedLerp = 0;
    QXAction<> onClick;
    float dragTime = -1;
    bool dragStart = false;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("rotAnchor", rotAnchor);
        v("rotDir", rotDir);
        v("lerpSpeed", lerpSpeed);
    }
};

}  // namespace QXPackage
