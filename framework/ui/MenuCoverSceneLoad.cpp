/*
 * Runs the scene cover through static calls on one lasting instance. OpenCover() reuses that
 * instance or copies the template ChoosePrime() picked, parks the callback on it and starts the
 * opening. Live() then takes the callback out and runs it, and CloseCover() starts the way back.
 */
#include "framework/ui/MenuCoverSceneLoad.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace QXPackage {

ENGINE_REFLECT(MenuCoverSceneLoad) {
    type.BaseType<Menu>();
}

MenuCoverSceneLoad* MenuCoverSceneLoad::ChoosePrime() {
    if (primeCoverMenu) return primeCoverMenu.get();
    MenuCoverSceneLoad* best = nullptr;
    for (const auto& path : engine::Resources::List("Cover")) {
        engine::SceneObject* t = engine::Resources::LoadTemplate(path);
        auto* cover = t ? t->GetComponent<MenuCoverSceneLoad>() : nullptr;
        // The strict comparison keeps the first of equals: priorities 2, 5, 5 in list order give
        // the second template.
        if (cover && (!best || cover->priority > best->priority)) best = cover;
    }
    primeCoverMenu = best;
    return best;
}

void MenuCoverSceneLoad::OpenCover(std::function<void()> liveCallback) {
    MenuCoverSceneLoad* live = Instance();
    if (!live) {
        MenuCoverSceneLoad* prime = ChoosePrime();
        if (!prime) {
            engine::Log::Error("no scene cover in \"Cover\": the scene changes uncovered");
            if (liveCallback) liveCallback();
            return;
        }
        engine::SceneObject* copy = engine::Instantiate(prime->sceneObject());
        engine::DontDestroyOnLoad(copy);
        live = copy->GetComponent<MenuCoverSceneLoad>();
        if (!live) return;
    }
    // Touches are caught from the start of the opening, not only once the cover is fully shown.
    if (live->coverImage) live->coverImage->raycastTarget = true;
    if (live->_MenuLifeStep() == MenuLifeStep::Live) {
        // Already up: nothing more will become live, so the caller goes on now.
        live->_liveCallback = nullptr;
        if (liveCallback) liveCallback();
        return;
    }
    // Stored before Open(), so that Live() finds it even if that step is reached inside the call.
    live->_liveCallback = std::move(liveCallback);
    live->Open();
}

void MenuCoverSceneLoad::CloseCover() {
    MenuCoverSceneLoad* live = Instance();
    if (!live) return;
    live->Close();
    if (live->coverImage) live->coverImage->raycastTarget = false;
}

void MenuCoverSceneLoad::ResetState() {
    primeCoverMenu = nullptr;
}

void MenuCoverSceneLoad::Live() {
    MenuWithTween<MenuCoverSceneLoad>::Live();
    // Taken out and cleared before the call, so it runs once and a callback stored meanwhile is
    // not wiped.
    if (auto callback = std::move(_liveCallback)) {
        _liveCallback = nullptr;
        callback();
    }
}

}  // namespace QXPackage
