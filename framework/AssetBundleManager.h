// Loads asset bundles by name and keeps them: at once on demand, or through a
// queue that keeps at most five loads in flight. Requests for a bundle that is
// queued but not yet started share its load; a request for a bundle already in
// flight makes a load of its own. The bundles named in the framework settings
// are loaded when the service starts and survive the bulk unload. The service
// lives on "[AssetBundle]", kept across scene loads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/AssetBundle.h"
#include "engine/routines/Routine.h"
#include "framework/QXAction.h"

namespace QXPackage {

class AssetBundleManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AssetBundleManager";
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;
    using Callback = QXListener<BundlePtr>;

    struct BundleQueueEntity {
        bool _isDone = false;
        std::string _bundleName;
        QXAction<BundlePtr> _callback;
    };
    using Entity = std::shared_ptr<BundleQueueEntity>;

    static constexpr int fullLoadCapacity = 5;
    static inline std::map<std::string, BundlePtr> dict;
    static inline std::vector<Entity> queue;
    static inline std::vector<Entity> currentLoadQueue;

    // Start-up: empty cache and queues, and the service object.
    static void Init();

    static BundlePtr GetAssetBundleFromFile(const std::string& bundleName);
    // The callback gets the bundle, or none when it cannot be loaded.
    static void GetAssetBundleAsync(const std::string& bundleName, const Callback& callback);
    static BundlePtr GetAssetBundleFromCache(const std::string& bundleName);
    static void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObject);
    static void UnloadAssetBundles(const std::vector<std::string>& bundleNames, bool unloadAllLoadedObject);
    static void UnloadAssetBundlesExcept(const std::vector<std::string>& exceptName,
                                         bool unloadAllLoadedObject);

    void Start() override;

private:
    engine::Routine Scheduler();
    engine::Routine LoadBundle(Entity request);
};

}  // namespace QXPackage
