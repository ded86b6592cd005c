/*
 * Opens a tip in one of two ways, chosen by _isAddressable. The menu route uses just _tipName,
 * while the tutorial route also passes the flag and scene name.
 */
#include "game/screens/common/UITipButton.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage::Vorlane {

void UITipButton::OnButtonTip() {
    if (_isAddressable) {
        MenuManager* menus = MenuManager::Instance();
        // Without a menu manager the press ends with a warning and does not fall back to the
        // tutorial route.
        if (!menus) {
            engine::Log::Warningf("UITipButton: no menu service to open '{}'", _tipName);
            return;
        }
        menus->OpenMenuAddressableAsync(_tipName, true);
        return;
    }
    TutorialManager::Instance()->CheckAndStartTip(_tipName, _checkFlag, _tipSceneName);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UITipButton) {
    using T = QXPackage::Vorlane::UITipButton;
    type.Method("OnButtonTip", &T::OnButtonTip);
}
