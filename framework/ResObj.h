// A resource given by path in a designer field. An entry without a path is empty.
// The loading members are defined in Res.h.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "engine/resources/LoadedObject.h"
#include "framework/LoadedCast.h"
#include "framework/ResType.h"

namespace engine {
class SceneObject;
}

namespace QXPackage {

struct ResObj {
    static constexpr std::string_view ClassName = "QXPackage.ResObj";
    using AsyncCallback = std::function<void(const std::string&, const engine::LoadedObject&)>;

    ResType type = ResType::SceneObject;
    std::string assetPath;  // authored, not read
    std::string path;

    static ResObj Null() { return {}; }
    bool IsNull() const { return path.empty(); }

    engine::LoadedObject Load() const;
    template <class T>
    Loaded<T> Load() const;
    void LoadAsync(AsyncCallback callback, const std::string& tag = "") const;
    void CancelLoad() const;
    void ClearCache() const;
    // Copies of the cached-loaded template.
    void InstanceObj() const;
    void InstanceObj(const std::string& parentTag) const;
    void InstanceObj(const glm::vec3& pos, const glm::quat& rot, const std::string& parentTag) const;
    void InstanceObj(engine::SceneObject* parentObj) const;
    void InstanceObj(const glm::vec3& pos, const glm::quat& rot, engine::SceneObject* parentObj) const;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("assetPath", assetPath);
        v("path", path);
    }
};

}  // namespace QXPackage
