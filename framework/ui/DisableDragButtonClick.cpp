/*
 * Remembers where the pointer went down and invokes the button's click on release if it has barely
 * moved.
 */
#include "framework/ui/DisableDragButtonClick.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

ENGINE_REFLECT(DisableDragButtonClick) {}

void DisableDragButtonClick::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void DisableDragButtonClick::OnPointerDown(engine::PointerEventData& data) {
    enterPos = data.position;
}

void DisableDragButtonClick::OnPointerUp(engine::PointerEventData& data) {
    float range = 30;
    if (auto& pref = PrefQXPackage::Instance()) range = pref->preventDragClickRange;
    glm::vec2 d = data.position - enterPos;
    // Both sides are squared pixels. With the fallback of 30, a move of (3, 4) gives 25 and
    // clicks, while (6, 0) gives 36 and does not.
    if (button && glm::dot(d, d) < range) button->onClick.Invoke();
}

}  // namespace QXPackage
