// Keeps the sky consistent across scene loads: a scene asks for its sky by
// asset reference, the registry loads it through the addressable manager, sets
// it as the render settings' skybox and releases the sky it held before. One
// registry lives for the whole process, on "registSkyBox".
//
// Every request is tagged. When a second request overtakes a first one still
// loading, the first completion is stale: it releases its own asset (unless the
// shown or the pending sky shares it) and changes nothing, so exactly one sky
// stays held once the last request has completed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/resources/AssetReference.h"
#include "engine/resources/LoadedObject.h"

namespace QXPackage::Vorlane {

class RegistSkyBox : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.RegistSkyBox";
    using RefPtr = std::shared_ptr<engine::AssetReference>;

    // The registry; made (and kept across scene loads) on first use.
    static RegistSkyBox* Instance();

    void LoadAsyncSky(const RefPtr& sky);
    // Completion of the newest load: shows obj when it is a material, else no sky.
    static void AssignSky(engine::LoadedObject obj);

    static const RefPtr& currentSky() { return _currentSky; }
    static const RefPtr& loadedSky() { return _loadedSky; }
    // Forgets the registry and its references (for tests and a fresh start).
    static void ResetState();

private:
    static void Complete(uint64_t tag, const RefPtr& ref, engine::LoadedObject obj);

    static inline engine::Ref<RegistSkyBox> _instance;
    static inline RefPtr _currentSky;
    static inline RefPtr _loadedSky;
    static inline uint64_t _tag = 0;  // the newest request
};

}  // namespace QXPackage::Vorlane
