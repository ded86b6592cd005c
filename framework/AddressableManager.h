// Loads addressable assets by their reference's GUID and keeps them until they
// are released. Every queued request starts loading in the frame after it was
// made; requests for a GUID that is queued but not yet started share its load,
// while one for a GUID already loading makes a load of its own. The service
// lives on "[Addressable]", kept across scene loads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/AssetReference.h"
#include "engine/resources/LoadedObject.h"
#include "engine/routines/Routine.h"
#include "framework/QXAction.h"

namespace QXPackage {

class AddressableManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AddressableManager";
    using RefPtr = std::shared_ptr<engine::AssetReference>;
    using Callback = QXListener<engine::LoadedObject>;

    struct RefResultPair {
        RefPtr _ref;
        engine::LoadedObject _obj;
    };
    struct AssetQueueEntity {
        RefPtr _assetRef;
        QXAction<engine::LoadedObject> _callback;
    };

    // Loaded assets by GUID; callers read it to ask whether an asset is loaded.
    static inline std::map<std::string, RefResultPair> dict;
    static inline std::vector<std::shared_ptr<AssetQueueEntity>> queue;

    static void Init();

    static void GetAssetAsync(const RefPtr& assetRef);
    // The callback gets the asset, or none when it cannot be loaded.
    static void GetAssetAsync(const RefPtr& assetRef, const Callback& callback);
    static engine::LoadedObject GetAssetFromCache(const RefPtr& assetRef);
    static void UnloadAsset(const RefPtr& assetRef);
    static void UnloadAsset(const std::vector<RefPtr>& assetRefs);
    // Releases every cached asset whose reference object is none of these (by identity).
    static void UnloadAssetExcept(const std::vector<RefPtr>& assetRefs);
    static void UnloadAll();
    static void PrintObj();

    void Start() override;

private:
    static void Request(const RefPtr& assetRef, const Callback* callback);
    engine::Routine Loader();
    engine::Routine Load(std::shared_ptr<AssetQueueEntity> request);
};

}  // namespace QXPackage
