/*
 * Runs a scene change as a step machine: OnEnter resets it and opens the cover, the cover's
 * callback starts the first load, and OnUpdate then advances at most one step per call until
 * Complete. Bundle and initialisation callbacks only change fields that OnUpdate polls. Each
 * callback carries the number of the visit it was made in, so one that arrives after the state was
 * left or entered again is ignored.
 */
#include "framework/PMSceneLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/AssetBundle.h"
#include "framework/AssetBundleManager.h"
#include "framework/Audio.h"
#include "framework/InitSceneFromPM.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuCoverSceneLoad.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMSceneLoad) {
    engine::RegisterFsmAction(type);
}

float PMSceneLoad::Now() {
    return engine::Time::realtimeSinceStartup();
}

void PMSceneLoad::OnEnter() {
    const int visit = ++_visit;
    asyncLoad = nullptr;
    step = Step::Start;
    isEndOFSceneInit = false;
    isBundleLoaded = false;
    MenuManager::blockBackEvent = true;
    engine::Ref<PMSceneLoad> self(this);
    MenuCoverSceneLoad::OpenCover([self, visit] {
        // LoadStart moves step on from Start, so a second call of this callback in the same visit
        // does nothing.
        if (self && self->_visit == visit && self->step == Step::Start) self->LoadStart();
    });
}

void PMSceneLoad::OnExit() {
    // Makes the callbacks still pending from this visit stale.
    ++_visit;
}

void PMSceneLoad::LoadStart() {
    if (interSceneName.empty()) {
        StartSceneLoad();
        return;
    }
    step = Step::LoadingInterScene;
    asyncLoad = engine::SceneManager::LoadSceneAsync(interSceneName);
    if (!asyncLoad) engine::Log::Errorf("PMSceneLoad: no intermediate scene \"{}\"", interSceneName);
}

void PMSceneLoad::StartSceneLoad() {
    step = Step::LoadingScene;
    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!asyncLoad) engine::Log::Errorf("PMSceneLoad: no scene \"{}\"", sceneName);
}

void PMSceneLoad::OnUpdate() {
    switch (step) {
        case Step::Start:
        case Step::Complete:
            return;
        case Step::LoadingInterScene:
            // A scene that does not exist counts as loaded, so the flow goes on.
            if (asyncLoad && !asyncLoad->isDone()) return;
            // A stay time of 1.4 passes 2 as the second argument.
            if (usePlayBgm) Audio::PlayBgm(bgmName, interSceneStayTime / 0.7f);
            // Without bundles the stay is timed from here; otherwise the clock starts once
            // isBundleLoaded is seen.
            if (BundleWork()) {
                step = Step::AwaitBundleLoadInterSceneStage;
            } else {
                step = Step::LoadingInterSceneEnd;
                triggerTime = Now();
            }
            return;
        case Step::AwaitBundleLoadInterSceneStage:
            if (!isBundleLoaded) return;
            step = Step::LoadingInterSceneEnd;
            triggerTime = Now();
            return;
        case Step::LoadingInterSceneEnd:
            timer = Now() - triggerTime;
            if (timer >= interSceneStayTime) StartSceneLoad();
            return;
        case Step::LoadingScene:
            if (asyncLoad && !asyncLoad->isDone()) return;
            // With an intermediate scene, the music and bundles were already dealt with there;
            // without one, this is their turn.
            if (interSceneName.empty()) {
                if (usePlayBgm) Audio::PlayBgm(bgmName, 0.5f);
                if (BundleWork()) {
                    step = Step::AwaitBundleLoadSceneStage;
                    return;
                }
            }
            step = Step::LoadingSceneEnd;
            triggerTime = Now();
            return;
        case Step::AwaitBundleLoadSceneStage:
            if (!isBundleLoaded) return;
            step = Step::LoadingSceneEnd;
            triggerTime = Now();
            return;
        case Step::LoadingSceneEnd:
            timer = Now() - triggerTime;
            if (timer >= 0.1f) InitScene();
            return;
        case Step::InitScene:
            if (!isEndOFSceneInit) return;
            if (PauseGame::GetPauseDepth() > 0) PauseGame::StrogResume();
            MenuManager::blockBackEvent = false;
            // Complete is set before the cover closes and the event goes out, so a further
            // OnUpdate of this visit returns at once.
            step = Step::Complete;
            MenuCoverSceneLoad::CloseCover();
            SendEvent(finishEvent.name());
            Finish();
            return;
    }
}

void PMSceneLoad::InitScene() {
    // The step is set before the component is called, so even a callback made at once is picked up
    // by the next OnUpdate.
    step = Step::InitScene;
    for (size_t i = 0; i < loadAssetBundleNames.size(); ++i) {
        // Indices past the end of loadAllAsset count as zero: with three bundles and the list {1},
        // only the first has its assets loaded here.
        if (i >= loadAllAsset.size() || !loadAllAsset[i]) continue;
        if (auto bundle = AssetBundleManager::GetAssetBundleFromCache(loadAssetBundleNames[i]))
            for (const auto& name : bundle->GetAllAssetNames()) bundle->LoadAsset(name);
    }
    InitSceneFromPM* comp = useInitSceneComp ? InitSceneFromPM::Find(initSceneCompName) : nullptr;
    // When no component is wanted or found, initialisation counts as done and the flow goes on.
    if (!comp) {
        isEndOFSceneInit = true;
        return;
    }
    engine::Ref<PMSceneLoad> self(this);
    const int visit = _visit;
    comp->InitScene([self, visit] {
        if (self && self->_visit == visit) self->isEndOFSceneInit = true;
    });
}

bool PMSceneLoad::BundleWork() {
    // Unloading comes before the early return, so it also happens when there is nothing to load.
    if (unloadExceptAboveList)
        AssetBundleManager::UnloadAssetBundlesExcept(unloadAssetBundleNames, true);
    else
        AssetBundleManager::UnloadAssetBundles(unloadAssetBundleNames, true);
    if (loadAssetBundleNames.empty()) return false;
    // The full count is set before the first request, so a bundle delivered at once cannot end the
    // wait early: two names count 2, 1, 0. The callback ignores which bundle it was given.
    loadedCountdown = int(loadAssetBundleNames.size());
    engine::Ref<PMSceneLoad> self(this);
    const int visit = _visit;
    for (const auto& name : loadAssetBundleNames)
        AssetBundleManager::GetAssetBundleAsync(
            name, AssetBundleManager::Callback(this, [self, visit](AssetBundleManager::BundlePtr) {
                if (!self || self->_visit != visit) return;
                if (--self->loadedCountdown <= 0) self->isBundleLoaded = true;
            }));
    return true;
}

}  // namespace QXPackage
