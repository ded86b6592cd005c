/*
 * Collects start-up functions in one list and runs those of a given moment around the load of the
 * first scene.
 */
#include "engine/core/StartupHooks.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
struct Hook {
    StartupMoment moment;
    std::string name;
    std::function<void()> fn;
};
std::vector<Hook>& Hooks() {
    // Built on first use, because hooks register from static initialisers in other files, whose
    // order is not fixed.
    static std::vector<Hook> hooks;
    return hooks;
}
}  // namespace

bool StartupHooks::Register(StartupMoment moment, std::string name, std::function<void()> fn) {
    Hooks().push_back({moment, std::move(name), std::move(fn)});
    return true;
}

void StartupHooks::Run(StartupMoment moment) {
    // Runs over a copy, so a hook may register another without upsetting the loop; the newcomer is
    // not run in this pass.
    auto hooks = Hooks();
    for (auto& h : hooks)
        if (h.moment == moment) h.fn();
}

void StartupHooks::Boot(const std::string& firstScene) {
    Run(StartupMoment::BeforeSceneLoad);
    // An empty name skips the load, yet both moments still run.
    if (!firstScene.empty() && !SceneManager::LoadSceneNow(firstScene))
        Application::FailToStart("the first scene '" + firstScene + "' could not be loaded");
    Run(StartupMoment::AfterSceneLoad);
}

}  // namespace engine
