/*
 * Adds opening and closing side effects around the base dialogue, which still does all the paging.
 * The base's OnButtonNext reaches the override of OnBackEvent on the last page, so finishing and
 * backing out take the same path.
 */
#include "game/screens/battle/MenuStoryDlg.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuStoryDlg) {
    type.BaseType<MenuStory>();
    type.Method("OnButtonNext", &MenuStoryDlg::OnButtonNext);
    type.Method("OnBackEvent", &MenuStoryDlg::OnBackEvent);
}

void MenuStoryDlg::Init(std::function<void(const std::string&)> callback) {
    // The callback is kept after it runs, so the same object reports to the same opener until Init
    // replaces it.
    _callback = std::move(callback);
}

void MenuStoryDlg::OnEnable() {
    for (auto& o : _startDisable)
        if (o) o->SetActive(false);
    MenuStory::OnEnable();
}

void MenuStoryDlg::OnBackEvent() {
    if (_callback) _callback("close");
    // With no flag name given, the scene object's own name is the flag.
    if (_closeAndSetFlag && Flag::Instance)
        Flag::Instance->SetFlag(_flagName.empty() ? (sceneObject() ? sceneObject()->name() : "") : _flagName,
                                1);
    if (!_closeAndStartTutorial.empty())
        if (auto* tutorials = TutorialManager::Instance())
            tutorials->CheckAndStartTutorial(_closeAndStartTutorial);
    // The base call comes last: it closes the menu, and the steps above still need this object.
    MenuStory::OnBackEvent();
}

}  // namespace QXPackage::Vorlane
