/*
 * Runs the comic as one coroutine, started in OnEnable and stopped in OnDisable, that shares just
 * the skip flag with the button.
 */
#include "game/screens/battle/MenuToon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuToon) {
    type.BaseType<Menu>();
    type.Method("OnButtonSkipPage", &MenuToon::OnButtonSkipPage);
    type.Method("OnBackEvent", &MenuToon::OnBackEvent);
}

void MenuToon::OnEnable() {
    _routine = StartRoutine(Page());
}

void MenuToon::OnDisable() {
    StopRoutine(_routine);
    _routine = {};
}

void MenuToon::OnButtonSkipPage() {
    _skipFlag = true;
}

void MenuToon::OnBackEvent() {
    FsmEntity::SendEvent("NEXT");
    CloseMenu();
}

void MenuToon::CloseMenu() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<MenuToon>(sceneObject());
}

engine::Routine MenuToon::Page() {
    _page.Select(-1);
    for (int i = 0;; ++i) {
        // Checked before the transition, so none plays after the last page, and an empty page set
        // finishes at once.
        if (i >= _page.Length()) {
            FsmEntity::SendEvent("NEXT");
            CloseMenu();
            co_return;
        }
        if (_oTransition) {
            _oTransition->SetActive(false);
            _oTransition->SetActive(true);
        }
        // The page changes halfway through the transition: 0.5 seconds in at the default time of
        // 1.
        co_await engine::WaitSeconds(_transitionTime * 0.5);
        float shownAt = engine::Time::time();
        _page.Select(i);
        // Reset after the wait, so a press during the transition does not skip the page that is
        // about to appear.
        _skipFlag = false;
        float duration = size_t(i) < _pageDuration.size() ? _pageDuration[size_t(i)] : _pageInterval;
        while (engine::Time::time() - shownAt < duration && !_skipFlag) co_await engine::NextFrame();
    }
}

}  // namespace QXPackage::Vorlane
