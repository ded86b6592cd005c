// One named object of the object dictionary: referenced directly, as the asset
// `assetName` of the asset bundle `bundleName`, or as an addressable asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/AssetReference.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage {

struct ObjData {
    static constexpr std::string_view ClassName = "QXPackage.ObjData";

    std::string name;
    engine::LoadedObject obj;
    bool useAssetBundle = false;
    std::string bundleName;
    std::string assetName;
    std::shared_ptr<engine::AssetReference> addRef;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("obj", obj);
        v("useAssetBundle", useAssetBundle);
        v("bundleName", bundleName);
        v("assetName", assetName);
        v("addRef", addRef);
    }
};

}  // namespace QXPackage
