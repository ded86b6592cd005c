/*
 * Derives the page from the content's x on each update, raises `OnPageChange` when it differs from
 * the last one, then eases the content there unless a drag or speed holds it back. `MoveToPage`
 * raises nothing itself; the next update reports the jump.
 */
#include "framework/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ScrollSnap) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("MoveToPage", &ScrollSnap::MoveToPage);
}

void ScrollSnap::Awake() {
    if (!contents && scrollRect) contents = scrollRect->content;
}

void ScrollSnap::OnUpdate(float deltaTime, float, float, float) {
    if (!contents && scrollRect) contents = scrollRect->content;
    if (!contents) return;
    float p = (contents->anchoredPosition.x - snapIntervalOffset) / snapInterval;
    // Halves go to the even neighbour.
    float nearest = std::nearbyint(p);
    // Pages go up as the content moves left: with interval 100 and offset 0, x = -260 gives p =
    // -2.6, nearest -3, page 3.
    currentPageNum = -int(nearest);
    if (currentPageNum != oldPage) OnPageChange.Raise(currentPageNum);
    oldPage = currentPageNum;
    if (isDragging) return;
    glm::vec2 v = scrollRect ? scrollRect->velocity : glm::vec2(0);
    if (glm::dot(v, v) >= snapEnableSpeed) return;
    float target = nearest * snapInterval + snapIntervalOffset;
    float x = contents->anchoredPosition.x;
    // The clamp stops a long frame from overshooting the target.
    contents->anchoredPosition.x = x + (target - x) * std::clamp(snapSpeed * deltaTime, 0.0f, 1.0f);
}

void ScrollSnap::MoveToPage(int pageNum) {
    if (!contents && scrollRect) contents = scrollRect->content;
    if (!contents) return;
    contents->anchoredPosition.x = -float(pageNum) * snapInterval + snapIntervalOffset;
    if (scrollRect) scrollRect->velocity = glm::vec2(0);
}

}  // namespace QXPackage
