// Four-way slides on a UI area: a drag that moves far enough up, down, left or
// right while staying close to its line reports one slide, at most once per
// drag; the vertical test comes first.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "framework/QXAction.h"

namespace QXPackage {

class GestureDetector : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.GestureDetector";

    QXAction<> OnSlideUp, OnSlideDown, OnSlideLeft, OnSlideRight;
    glm::vec2 dragStartPos{0};
    float slideDistance = 0;
    float slideShortDistance = 0;
    bool isEventOccur = false;

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    void Check(glm::vec2 position);
};

}  // namespace QXPackage
