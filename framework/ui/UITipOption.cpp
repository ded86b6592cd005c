#include "framework/ui/UITipOption.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"
#include "framework/ui/Menu.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(UITipOption) {}

void UITipOption::OnMenuOpening() {
    TutorialManager::Instance()->currnetTipMenu = GetComponent<Menu>();
}

void UITipOption::OnMenuClosing() {
    ClearOwnMenu();
}

void UITipOption::ClearOwnMenu() {
    TutorialManager* manager = TutorialManager::_instance.get();
    if (manager && manager->currnetTipMenu && manager->currnetTipMenu.get() == GetComponent<Menu>())
        manager->currnetTipMenu = nullptr;
}

void UITipOption::OnDisable() {
    // A tip switched off without its closing (a disable-all, a scene change) must
    // not stay the open tip menu: that would block saving for good.
    ClearOwnMenu();
    if (!_endTipName.empty())
        if (Flag* flags = Flag::Instance.get()) flags->SetFlag(_endTipName, 1);
}

}  // namespace QXPackage
