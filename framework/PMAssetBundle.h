// State action: loads the named asset bundles (asynchronously or at once,
// optionally with all their assets) or unloads them. It finishes at once,
// before asynchronous loads arrive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMAssetBundle : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMAssetBundle";
    enum class ActionType : int { Load = 0, Unload = 1 };

    ActionType actionType = ActionType::Load;
    std::vector<std::string> assetBundleName;
    bool isAsyncMode = false;
    bool preloadAllAsset = false;
    bool unloadAllLoadedAsset = false;

    void OnEnter() override;

    template <class V>
    void Fields(V& v) {
        v("actionType", actionType);
        v("assetBundleName", assetBundleName);
        v("isAsyncMode", isAsyncMode);
        v("preloadAllAsset", preloadAllAsset);
        v("unloadAllLoadedAsset", unloadAllLoadedAsset);
    }
};

}  // namespace QXPackage
