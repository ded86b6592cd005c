/*
 * Gives game code static calls for loading, finding and watching scenes, and keeps no state of its
 * own. Queued loads check the name against the resources first, and the work then goes to the
 * Runtime singleton, which holds the scene list. The immediate load and the unload skip that check
 * and hand back the Runtime's own result.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace engine {

bool SceneManager::SceneExists(const std::string& name) {
    return Resources::Exists("Scenes/" + name);
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!SceneExists(name)) {
        Log::Errorf("scene '{}' does not exist", name);
        return false;
    }
    // No operation is passed for a plain load; true means the request was queued, not that the
    // scene is present yet.
    Runtime::Get().QueueSceneLoad(name, mode, nullptr);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!SceneExists(name)) {
        Log::Errorf("scene '{}' does not exist", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Get().QueueSceneLoad(name, mode, op);
    return op;
}

bool SceneManager::UnloadScene(const std::string& name) {
    return Runtime::Get().UnloadSceneNow(name);
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    return Runtime::Get().LoadSceneNow(name, mode);
}

Scene* SceneManager::GetActiveScene() {
    return Runtime::Get().activeScene();
}

bool SceneManager::SetActiveScene(const std::string& name) {
    // An unknown name reaches the Runtime as a null scene.
    return Runtime::Get().SetActiveScene(GetSceneByName(name));
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // With two loaded scenes of one name, the first in the list is returned.
    for (auto& s : Runtime::Get().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : Runtime::Get().scenes()) out.push_back(s.get());
    return out;
}

int SceneManager::OnSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn) {
    return Runtime::Get().AddSceneLoadedListener(std::move(fn));
}

int SceneManager::OnActiveSceneChanged(std::function<void(Scene*, Scene*)> fn) {
    return Runtime::Get().AddActiveSceneListener(std::move(fn));
}

void SceneManager::RemoveListener(int id) {
    Runtime::Get().RemoveSceneListener(id);
}

}  // namespace engine
