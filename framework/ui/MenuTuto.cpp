/*
 * Steps through contentsCode with currentIndex, which Opening resets and OnButtonNext advances;
 * back events take the same path as the button.
 */
#include "framework/ui/MenuTuto.h"

#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/ui/TuFsmEntity.h"
#include "framework/ui/TutorialMenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(MenuTuto) {
    type.BaseType<Menu>();
    type.Method("OnButtonNext", &MenuTuto::OnButtonNext);
}

void MenuTuto::Opening() {
    MenuWithTween<MenuTuto>::Opening();
    currentIndex = 0;
    ShowText();
}

void MenuTuto::ShowText() {
    // With no texts tipText stays as it is, and the first press already counts as past the end.
    if (currentIndex < int(contentsCode.size()) && tipText)
        tipText->SetText(Localization::Get(contentsCode[size_t(currentIndex)]));
}

void MenuTuto::OnButtonNext() {
    // Presses during the opening or closing tween are dropped, so they cannot skip a text.
    if (_MenuLifeStep() != MenuLifeStep::Live) return;
    ++currentIndex;
    if (currentIndex < int(contentsCode.size())) {
        ShowText();
        return;
    }
    if (!endCode.empty())
        if (engine::Fsm* machine = TuFsmEntity::fsm.get()) machine->SendEvent(endCode);
    if (endAndClose) TutorialMenuManager::Instance()->CloseMenu(sceneObject()->name());
}

}  // namespace QXPackage
