#include "framework/ui/TuRectPosMatch.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuRectPosMatch) {}

void TuRectPosMatch::OnEnable() {
    if (!MenuManager::Instance()) return;
    source = nullptr;
    Attach();
}

void TuRectPosMatch::LateUpdate() {
    if (!source || !target) {
        Attach();
        return;
    }
    target->transform()->setPosition(source->position());
}

void TuRectPosMatch::Attach() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    if (!buttonName.empty() && manager->HasNamedButton(buttonName))
        if (engine::Button* b = manager->GetNamedButton(buttonName)) source = b->transform();
    if (!uiName.empty() && manager->HasNamedUI(uiName))
        if (engine::Transform* ui = manager->GetNamedUI(uiName).ui.get()) source = ui;
}

}  // namespace QXPackage
