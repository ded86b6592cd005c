/*
 * Opens a yes/no dialog and passes the caller's discard function to its yes button. A true result
 * says that the question was opened, not how it was answered.
 */
#include "game/screens/frontend/EditCancelPrompt.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"

namespace QXPackage::Vorlane {

bool EditCancelPrompt::Ask(std::string_view editor, std::function<void()> discard) {
    auto* menus = MenuManager::Instance();
    ModalNormal* modal = menus ? menus->OpenModalMenu<ModalNormal>("modalNormal") : nullptr;
    if (!modal) {
        engine::Log::Warning(std::string(editor) + ": no confirmation dialog; the edits stay");
        return false;
    }
    ModalContents contents;
    contents.title = Localization::Get("cancelModify");
    contents.message = Localization::Get("cancelModifyDesc");
    contents.yesCaption = Localization::Get("cancel");
    contents.noCaption = Localization::Get("no");
    // Kept by the dialog beyond this call, so whatever discard captures must still be valid when
    // yes is pressed. No action is attached to "no".
    contents.yesCallback = std::move(discard);
    modal->Init(contents);
    return true;
}

}  // namespace QXPackage::Vorlane
