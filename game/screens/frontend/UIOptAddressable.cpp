/*
 * Sweeps unused assets each time the screen is shown or hidden, and on hiding also releases the
 * referenced menu asset.
 */
#include "game/screens/frontend/UIOptAddressable.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/AddressableManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIOptAddressable) {}

void UIOptAddressable::OnEnable() {
    engine::Resources::UnloadUnusedAssets();
    engine::Log::Info("Unused assets unloaded");
}

void UIOptAddressable::OnDisable() {
    // The release comes before the sweep, so that assets it frees can go in the same pass; an
    // empty guid means no asset is referenced.
    if (_menuRef && !_menuRef->guid.empty()) {
        engine::Log::Info("----unload");
        AddressableManager::UnloadAsset(_menuRef);
    }
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace QXPackage::Vorlane
