/*
 * Turns a drag into at most one slide event. The start of a drag stores its position and clears
 * the flag; every later move and the release go through Check, which raises one of four actions.
 * Listeners added on waking set the flag as soon as an action is raised, and that silences the
 * rest of the drag.
 */
#include "framework/ui/GestureDetector.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace QXPackage {

ENGINE_REFLECT(GestureDetector) {}

void GestureDetector::Awake() {
    isEventOccur = false;
    dragStartPos = glm::vec2(0);
    float h = float(engine::Application::screenHeight());
    slideDistance = h * 0.01f;
    slideShortDistance = h * 0.03f;
    for (auto* e : {&OnSlideUp, &OnSlideDown, &OnSlideLeft, &OnSlideRight})
        *e += QXListener<>(this, [this] { isEventOccur = true; });
}

void GestureDetector::OnBeginDrag(engine::PointerEventData& data) {
    isEventOccur = false;
    dragStartPos = data.position;
}

void GestureDetector::OnDrag(engine::PointerEventData& data) {
    Check(data.position);
}

void GestureDetector::OnEndDrag(engine::PointerEventData& data) {
    Check(data.position);
}

void GestureDetector::Check(glm::vec2 position) {
    if (isEventOccur) return;
    glm::vec2 d = position - dragStartPos;
    // On a screen 1080 high the limits are 10.8 and 32.4: a move of (20, 15) is up, (40, 15) is
    // right, and (40, 40) is nothing yet.
    if (std::fabs(d.x) < slideShortDistance) {
        if (d.y > slideDistance)
            OnSlideUp.Raise();
        else if (d.y < -slideDistance)
            OnSlideDown.Raise();
    } else if (std::fabs(d.y) < slideShortDistance) {
        if (d.x > slideDistance)
            OnSlideRight.Raise();
        else if (d.x < -slideDistance)
            OnSlideLeft.Raise();
    }
}

}  // namespace QXPackage
