// Builds scene objects from their JSON description:
//   {"name", "active", "layer", "tag", "transform": {"position", "rotation", "scale"},
//    "components": [{"type", "enabled", "fields"}], "children": [...]}
// or {"template": "path", "name"?, "active"?, "transform"?} for a copy of another
// template. Objects are built inactive (as prototypes), references between them
// are resolved, and only then do they enter the world.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class LoadContext;
class Scene;
class SceneObject;
class Transform;
class Object;

class ObjectBuilder {
public:
    explicit ObjectBuilder(LoadContext& ctx);

    // Builds one object tree as a prototype (no hooks run).
    SceneObject* Build(const nlohmann::json& j, Transform* parent);
    // Resolves references against the given roots; false when the load failed.
    bool Finish(const std::vector<SceneObject*>& roots, bool pathsIncludeRootName);
    // Frees what was built, without hooks (after a failed load).
    void Discard(const std::vector<SceneObject*>& roots);
    // Clears the prototype state so that the objects can enter a scene.
    static void Release(SceneObject* root);

private:
    Object* Resolve(const std::vector<SceneObject*>& roots, bool withRootName, const std::string& path,
                    const std::string& typeName);
    LoadContext& _ctx;
};

}  // namespace engine
