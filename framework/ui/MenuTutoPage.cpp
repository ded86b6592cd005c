/*
 * Steps through the tab set with currentIndex: Opening selects page 0, and each press while the
 * menu is live moves on.
 */
#include "framework/ui/MenuTutoPage.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TuFsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(MenuTutoPage) {
    type.BaseType<Menu>();
    type.Method("OnButtonNext", &MenuTutoPage::OnButtonNext);
}

void MenuTutoPage::Opening() {
    MenuWithTween<MenuTutoPage>::Opening();
    currentIndex = 0;
    tab.Select(0);
}

void MenuTutoPage::OnButtonNext() {
    if (_MenuLifeStep() != MenuLifeStep::Live) return;
    ++currentIndex;
    // With three pages, indices 1 and 2 select a page and index 3 falls through to the end event.
    if (currentIndex < tab.Length()) {
        tab.Select(currentIndex);
        return;
    }
    if (!endCode.empty())
        if (engine::Fsm* machine = TuFsmEntity::fsm.get()) machine->SendEvent(endCode);
}

}  // namespace QXPackage
