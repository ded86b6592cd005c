/*
 * Makes handles to templates and reads handles from JSON resource paths, which Resources then
 * loads.
 */
#include "engine/resources/LoadedObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resources/Resources.h"

namespace engine {

LoadedObject LoadedObject::Template(SceneObject* prototype) {
    LoadedObject o;
    o._object = prototype;
    return o;
}

SceneObject* LoadedObject::AsTemplate() const {
    return _asset ? nullptr : dynamic_cast<SceneObject*>(_object.get());
}

// The handle is emptied first, so every early return leaves it as none. Null and an empty string
// are accepted silently; another type or a path without an object is an error.
void LoadedObject::ReadJson(const nlohmann::json& j, LoadContext& ctx) {
    *this = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.Error("expected a resource path");
        return;
    }
    std::string path = j.get<std::string>();
    if (path.empty()) return;
    *this = Resources::LoadObject(path);
    if (!*this) ctx.Error("no asset or template at '" + path + "'");
}

}  // namespace engine
