// State action: changes the scene behind the transition cover. It blocks the
// back key and opens the cover; once the cover is fully shown it loads the
// intermediate scene when there is one (staying there interSceneStayTime
// seconds, counted from the arrival of its asset bundles), then the scene
// itself; after a 0.1 s settle it loads the bundles' assets, lets the scene's
// initialisation component finish, forces the game out of any pause left
// behind, unblocks the back key, closes the cover and sends finishEvent.
// All waits count real time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"

namespace QXPackage {

class PMSceneLoad : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMSceneLoad";

    enum class Step : int {
        Start = 0,
        LoadingInterScene = 1,
        LoadingInterSceneEnd = 2,
        AwaitBundleLoadInterSceneStage = 3,
        LoadingScene = 4,
        LoadingSceneEnd = 5,
        AwaitBundleLoadSceneStage = 6,
        InitScene = 7,
        Complete = 8
    };

    std::string sceneName;
    std::string interSceneName;
    float interSceneStayTime = 0;
    std::vector<std::string> unloadAssetBundleNames;
    bool unloadExceptAboveList = false;
    std::vector<std::string> loadAssetBundleNames;
    // Paired with loadAssetBundleNames: non-zero loads every asset of that bundle.
    std::vector<int> loadAllAsset;
    bool usePlayBgm = false;
    std::string bgmName;
    bool useInitSceneComp = false;
    std::string initSceneCompName;
    engine::FsmEvent finishEvent;

    float triggerTime = 0;
    float timer = 0;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    bool isBundleLoaded = false;
    int loadedCountdown = 0;
    bool isEndOFSceneInit = false;
    Step step = Step::Start;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v) {
        v("sceneName", sceneName);
        v("interSceneName", interSceneName);
        v("interSceneStayTime", interSceneStayTime);
        v("unloadAssetBundleNames", unloadAssetBundleNames);
        v("unloadExceptAboveList", unloadExceptAboveList);
        v("loadAssetBundleNames", loadAssetBundleNames);
        v("loadAllAsset", loadAllAsset);
        v("usePlayBgm", usePlayBgm);
        v("bgmName", bgmName);
        v("useInitSceneComp", useInitSceneComp);
        v("initSceneCompName", initSceneCompName);
        v("finishEvent", finishEvent);
    }

private:
    void LoadStart();
    void StartSceneLoad();
    void InitScene();
    // Unloads, then requests the bundles; false when there is nothing to load.
    bool BundleWork();
    static float Now();

    int _visit = 0;  // callbacks from an earlier visit of the state do nothing
};

}  // namespace QXPackage
