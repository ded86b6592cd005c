/*
 * Loads a sky asynchronously and swaps it in for the current one. LoadAsyncSky marks the request
 * as pending and numbers it, Complete lets only the newest number through, and AssignSky sets the
 * skybox and turns the pending reference into the current one. The state is static, so it is
 * shared by the whole class.
 */
#include "game/world/RegistSkyBox.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "framework/AddressableManager.h"

namespace QXPackage::Vorlane {
namespace {

bool SameAsset(const RegistSkyBox::RefPtr& a, const RegistSkyBox::RefPtr& b) {
    return a && b && a->AssetGUID() == b->AssetGUID();
}

}  // namespace

RegistSkyBox* RegistSkyBox::Instance() {
    if (_instance) return _instance.get();
    auto* object = engine::SceneObject::Create("registSkyBox");
    _instance = object->AddComponent<RegistSkyBox>();
    engine::DontDestroyOnLoad(object);
    return _instance.get();
}

void RegistSkyBox::ResetState() {
    _instance.reset();
    _currentSky.reset();
    _loadedSky.reset();
    _tag = 0;
}

void RegistSkyBox::LoadAsyncSky(const RefPtr& sky) {
    if (!sky) {
        engine::Log::Warning("registSkyBox: a sky request without a reference");
        return;
    }
    // The skybox is tested too: after a failed load _currentSky is set but no sky is shown, and a
    // repeated request must then load again.
    if (engine::RenderSettings::skybox && _currentSky && _currentSky->RuntimeKeyIsValid() &&
        SameAsset(_currentSky, sky))
        return;  // already shown
    _loadedSky = sky;
    // Each request is a listener of its own, so that a queued load shared by two
    // requests calls both back.
    auto tag = std::make_shared<uint64_t>(++_tag);
    RefPtr ref = sky;
    // The lambda holds tag, so the address that serves as the listener's key stays valid and
    // unique while the callback exists.
    AddressableManager::GetAssetAsync(
        sky, AddressableManager::Callback(
                 tag.get(), [tag, ref](engine::LoadedObject obj) { Complete(*tag, ref, std::move(obj)); }));
}

void RegistSkyBox::Complete(uint64_t tag, const RefPtr& ref, engine::LoadedObject obj) {
    if (tag != _tag) {
        // Overtaken by a newer request: keep nothing of this one.
        if (obj && !SameAsset(ref, _currentSky) && !SameAsset(ref, _loadedSky))
            AddressableManager::UnloadAsset(ref);
        return;
    }
    if (!obj) engine::Log::Warning("registSkyBox: the sky " + ref->AssetGUID() + " did not load");
    AssignSky(std::move(obj));
}

void RegistSkyBox::AssignSky(engine::LoadedObject obj) {
    // This has to come before _currentSky is overwritten, or the old reference would be lost and
    // its asset never released.
    if (_currentSky && !SameAsset(_currentSky, _loadedSky)) AddressableManager::UnloadAsset(_currentSky);
    engine::RenderSettings::skybox = obj.AsAsset<engine::Material>();
    if (_loadedSky) _currentSky = _loadedSky;
    _loadedSky.reset();
}

ENGINE_REFLECT(RegistSkyBox) {}

}  // namespace QXPackage::Vorlane
