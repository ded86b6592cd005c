// Everything under resources/ by path without extension ("Pref/PrefGame",
// "Fsm/Main", "Local/Localize", "data/userData"). A JSON asset file holds one asset
// {"type", "name", "fields"} or a list of them; templates are
// {"type": "engine.Template", "root": {object}}; scenes live in "Scenes/".
// Failed loads log the file, line and problem and return nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/resources/LoadedObject.h"

namespace engine {

class SceneObject;
class LoadContext;

class Resources {
public:
    static bool Exists(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);

    // The first asset of the file that is a T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        for (auto& o : LoadAssets(path))
            if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
        return nullptr;
    }
    // Every asset that is a T in the folder and below, sorted by path, then file order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& o : LoadAllAssets(folder))
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
        return out;
    }
    static const std::vector<std::shared_ptr<Object>>& LoadAssets(const std::string& path);
    static std::vector<std::shared_ptr<Object>> LoadAllAssets(const std::string& folder);
    // Paths (without extension) of the files in a folder and below, sorted.
    static std::vector<std::string> List(const std::string& folder);

    // A loaded object template, kept outside every scene; copy it with Instantiate.
    static SceneObject* LoadTemplate(const std::string& path);

    // The template or the first asset at a path (of the named type, when given);
    // none, without a log line, when there is no such resource.
    static LoadedObject LoadObject(const std::string& path, const std::string& typeName = "");
    // The same, finished over the following frame.
    static std::shared_ptr<class ResourceRequest> LoadObjectAsync(const std::string& path,
                                                                  const std::string& typeName = "");
    // Forgets what was loaded from a path: its assets leave the cache (they live on
    // while something holds them) and its template is destroyed (copies stay).
    static void Unload(const std::string& path);
    // Drops every cached asset that nothing outside the cache holds.
    static void UnloadUnusedAssets();

    // A parsed JSON document with its text (for line numbers); nullopt on error.
    struct Document {
        std::string path;
        std::string text;
        nlohmann::json json;
    };
    static std::optional<Document> LoadJsonDocument(const std::string& path);

    static void ClearCache();
};

std::vector<SceneObject*> BuildScene(const Resources::Document& doc, class Scene* scene);

}  // namespace engine
