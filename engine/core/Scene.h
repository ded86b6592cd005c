// A loaded scene: its name and its root objects in order. Scenes come from
// "Scenes/<name>" under the resources and are loaded single or additively.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    const std::vector<SceneObject*>& roots() const { return _roots; }
    bool isLoaded() const { return _loaded; }
    int buildIndex() const { return _buildIndex; }

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _loaded = false;
    int _buildIndex = -1;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load; the scene becomes active once allowed.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class Runtime;
    float _progress = 0.0f;
    bool _done = false;
};

class SceneManager {
public:
    // Loads at the start of the next frame. Returns false when no such scene exists.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over a few frames; progress stops at 0.9 until activation is allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(const std::string& name);
    // Loads a scene at once; used by the boot and by tests.
    static Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();
    static bool SetActiveScene(const std::string& name);
    static Scene* GetSceneByName(const std::string& name);
    static std::vector<Scene*> LoadedScenes();
    static bool SceneExists(const std::string& name);

    // Listeners called after a scene has loaded and after the active scene changed.
    static int OnSceneLoaded(std::function<void(Scene*, LoadSceneMode)> fn);
    static int OnActiveSceneChanged(std::function<void(Scene*, Scene*)> fn);
    static void RemoveListener(int id);
};

}  // namespace engine
