// Addressable assets: resources reached through a catalogue of GUIDs
// (resources/addressables.json, an object of GUID to resource path). Loads are
// asynchronous and counted per GUID; a release gives one load back. Released
// assets stay in the resource cache while anything else holds them.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/AddressableLoad.h"
#include "engine/resources/AssetReference.h"

namespace engine {

class Addressables {
public:
    // Reads the catalogue (again); loads do it themselves the first time.
    static void InitializeAsync();
    static bool initialized();
    // The resource path of a GUID, or empty.
    static std::string PathOf(const std::string& guid);

    static std::shared_ptr<AddressableLoad> LoadAssetAsync(const AssetReference& ref);
    static void Release(const AssetReference& ref);

    // Loads started for a GUID, and those not yet released.
    static int loadCount(const std::string& guid);
    static int heldCount(const std::string& guid);
    // Forgets the catalogue and every count.
    static void ResetState();
};

}  // namespace engine
