// Materials taken from asset bundles for a renderer.
#include "framework/ui/AssignABundleMat.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/AssetBundleManager.h"
#include "framework/ui/AssignABundleMatList.h"

namespace QXPackage {

ENGINE_REFLECT(AssignABundleMat) {}
ENGINE_REFLECT(AssignABundleMatList) {}

namespace {

// None when the bundle or the material is missing (the bundle service says which).
std::shared_ptr<engine::Material> BundleMaterial(const std::string& bundleName, const std::string& matName) {
    auto bundle = AssetBundleManager::GetAssetBundleFromFile(bundleName);
    return bundle ? bundle->LoadAsset<engine::Material>(matName) : nullptr;
}

}  // namespace

void AssignABundleMat::Awake() {
    if (!render) return;
    render->materials = {BundleMaterial(bundleName, matName)};
}

void AssignABundleMatList::Awake() {
    if (!render) return;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const Info& i : info) materials.push_back(BundleMaterial(i.bundleName, i.matName));
    render->materials = std::move(materials);
}

}  // namespace QXPackage
