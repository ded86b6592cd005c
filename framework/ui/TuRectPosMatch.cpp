/*
 * Looks up a source in the menu manager's registries and moves the target onto it in each late
 * update; while source or target is missing, the frame is spent on another lookup instead.
 */
#include "framework/ui/TuRectPosMatch.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuRectPosMatch) {}

void TuRectPosMatch::OnEnable() {
    if (!MenuManager::Instance()) return;
    // Forces a fresh lookup, so a source found in an earlier activation is not followed by
    // mistake.
    source = nullptr;
    Attach();
}

void TuRectPosMatch::LateUpdate() {
    if (!source || !target) {
        Attach();
        return;
    }
    auto* from = source->sceneObject()->GetComponent<engine::RectTransform>();
    if (!from) {
        target->transform()->setPosition(source->position());
        return;
    }
    // UI elements are placed by their rects: put the target's pivot on the source's, on screen.
    auto pivotOnScreen = [](const engine::RectTransform* r) {
        engine::Rect w = r->WorldRect();
        return glm::vec2(w.x + w.width * r->pivot.x, w.y + w.height * r->pivot.y);
    };
    float scale = target->canvasScale();
    if (scale <= 0) return;
    // Dividing by the canvas scale turns screen distance into canvas units: a gap of 30 at scale
    // 1.5 moves the anchor by 20.
    target->anchoredPosition += (pivotOnScreen(from) - pivotOnScreen(target.get())) / scale;
}

void TuRectPosMatch::Attach() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    if (!buttonName.empty() && manager->HasNamedButton(buttonName))
        if (engine::Button* b = manager->GetNamedButton(buttonName)) source = b->transform();
    // Must stay after the button lookup, because a found element overwrites the button's
    // transform.
    if (!uiName.empty() && manager->HasNamedUI(uiName))
        if (engine::Transform* ui = manager->GetNamedUI(uiName).ui.get()) source = ui;
}

}  // namespace QXPackage
