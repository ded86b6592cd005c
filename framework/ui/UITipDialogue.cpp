/*
 * Steps through the pages of one tip: enabling selects page 0, OnButtonNext advances and closes
 * the tip after the last page, and disabling clears the flag that UITipManager's queue routine
 * polls. The close button goes through the manager instead, which also drops the queued tips of
 * the same group.
 */
#include "framework/ui/UITipDialogue.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/PauseGame.h"
#include "framework/ui/UITipManager.h"

namespace QXPackage {

ENGINE_REFLECT(UITipDialogue) {
    type.BaseType<Menu>();
    type.Method("OnButtonNext", &UITipDialogue::OnButtonNext);
    type.Method("OnButtonClose", &UITipDialogue::OnButtonClose);
}

void UITipDialogue::OnEnable() {
    if (_pauseGame) {
        PauseGame::Pause();
        _paused = true;
    }
    _pageIndex = 0;
    _pageState.Select(0);
    OnTipAction(0);
}

void UITipDialogue::OnDisable() {
    OnTipCloseAction();
    // _paused decides, not the _pauseGame setting, so a Resume here answers a Pause made in
    // OnEnable.
    if (_paused) {
        PauseGame::Resume();
        _paused = false;
    }
    _pageIndex = 0;
    UITipManager::_IsWaitTipClose = false;
}

void UITipDialogue::Init(bool useCloseButton) {
    _useCloseButton = useCloseButton;
    if (_oCloseButton) _oCloseButton->SetActive(useCloseButton);
}

void UITipDialogue::OnButtonNext() {
    MenuLifeStep step = _MenuLifeStep();
    if (step != MenuLifeStep::Opening && step != MenuLifeStep::Live) return;
    // Three pages close at index 2; with no pages, 0 >= -1 closes at once.
    if (_pageIndex >= _pageState.Length() - 1) {
        Close();
        return;
    }
    ++_pageIndex;
    _pageState.Select(_pageIndex);
    OnTipAction(_pageIndex);
}

void UITipDialogue::OnButtonClose() {
    UITipManager::CloseTipGroup();
}

void UITipDialogue::GrapCloseButton() {
    if (engine::Transform* t = transform()->Find("bTipClose")) _oCloseButton = t->sceneObject();
}

}  // namespace QXPackage
