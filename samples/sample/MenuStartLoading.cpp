/*
 * Chains the menu steps into a scene load: Open resets the bar and calls Opening, which goes
 * straight on to Live, and Live schedules StartLoading. That starts the Loading routine, which
 * moves the bar once a frame.
 */
#include "samples/sample/MenuStartLoading.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(MenuStartLoading) {
    type.BaseType<Menu>();
    // The name must match the string Live passes to Invoke.
    type.Method("StartLoading", &MenuStartLoading::StartLoading);
}

void MenuStartLoading::OnEnable() {
    TypedMenu<MenuStartLoading>::OnEnable();
    if (openOnEnable) Open();
}

bool MenuStartLoading::Open() {
    if (!Menu::Open()) return false;
    SetWidth(0);
    if (loadingObject) loadingObject->SetActive(false);
    Opening();
    return true;
}

void MenuStartLoading::Opening() {
    Menu::Opening();
    Live();
}

void MenuStartLoading::Live() {
    Menu::Live();
    Invoke("StartLoading", 1.0f);
}

void MenuStartLoading::StartLoading() {
    engine::Log::Info("StartLoading");
    // Going live again schedules another call; the flag keeps it from starting a second load.
    if (_isLoadingStart) return;
    _isLoadingStart = true;
    if (loadingObject) loadingObject->SetActive(true);
    StartRoutine(Loading());
}

void MenuStartLoading::SetWidth(float width) {
    if (progressImage) progressImage->SetSizeWithCurrentAnchors(0, width);
}

engine::Routine MenuStartLoading::Loading() {
    SetWidth(0);
    co_await engine::WaitSeconds(waitTimeForLoading);
    auto load = engine::SceneManager::LoadSceneAsync(loadingSceneName);
    if (!load) {
        engine::Log::Errorf("MenuStartLoading: no scene \"{}\"", loadingSceneName);
        co_return;
    }
    float ratio = 0;
    while (!load->isDone()) {
        // Closes a fifth of the gap each frame, with progress 0.9 counting as full. At progress
        // 0.45 the target is 0.5, so ratio goes 0, 0.1, 0.18.
        ratio += (load->progress() / 0.9f - ratio) * 0.2f;
        SetWidth(ratio * float(progressWidth));
        co_await engine::NextFrame();
    }
}

}  // namespace QXPackage::Sample
