/*
 * Runs the title page from opening to the scene load. Open hides both displays and calls Opening,
 * whose timer leads to Live, and OnButtonStart then runs Loading as a routine. The menu's life
 * step guards the timer, and _isLoadingStart guards the button.
 */
#include "framework/ui/MenuStartPage.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Prefs.h"
#include "framework/ui/NativeUtility.h"

namespace QXPackage {

ENGINE_REFLECT(MenuStartPage) {
    type.BaseType<Menu>();
    type.Method("OnButtonStart", &MenuStartPage::OnButtonStart);
    type.Method("OpenGDPR", &MenuStartPage::OpenGDPR);
}

void MenuStartPage::OnEnable() {
    if (openOnEnable) Open();
}

bool MenuStartPage::Open() {
    if (!Menu::Open()) return false;
    if (startBtnObject) startBtnObject->SetActive(false);
    if (loadingObject) loadingObject->SetActive(false);
    Opening();
    return true;
}

void MenuStartPage::Opening() {
    // The base shows the page first: a hidden page runs no timers.
    Menu::Opening();
    // The callback tests the reference and the life step when it fires, so a page that has left
    // Opening meanwhile is not made live.
    engine::Ref<MenuStartPage> self(this);
    CallLater(waitTimeForLive, [self] {
        if (self && self->_MenuLifeStep() == MenuLifeStep::Opening) self->Live();
    });
}

void MenuStartPage::Live() {
    if (engine::Prefs::GetInt(ConsentPrefKey, 0) == 0 && NativeUtility::CheckLanguageCode()) OpenGDPR();
    if (startBtnObject) startBtnObject->SetActive(true);
    Menu::Live();
}

void MenuStartPage::OpenGDPR() {
    if (_menuGDPR) _menuGDPR->SetActive(true);
}

void MenuStartPage::OnButtonStart() {
    // The flag is set before the routine starts, so a second press cannot begin another load.
    if (_isLoadingStart) return;
    _isLoadingStart = true;
    if (startBtnObject) startBtnObject->SetActive(false);
    if (loadingObject) loadingObject->SetActive(true);
    StartRoutine(Loading());
}

engine::Routine MenuStartPage::Loading() {
    if (progressImage) progressImage->fillAmount = 0;
    co_await engine::NextFrame();
    auto load = engine::SceneManager::LoadSceneAsync(loadingSceneName);
    if (!load) co_return;
    while (!load->isDone()) {
        if (progressImage) {
            float fill = progressImage->fillAmount;
            // Each frame covers a fifth of the remaining gap: at progress 0.45 the goal is 0.5, so
            // the fill goes from 0 to 0.1, then to 0.18.
            progressImage->fillAmount = fill + (load->progress() / 0.9f - fill) * 0.2f;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace QXPackage
