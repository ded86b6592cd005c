// The pool of map units and flagships. Objects are filed under the instance id
// of the template they were made from and reused once inactive; the pool is
// static, so it outlives its component until InitPool empties it. A template
// path that does not load gives a bare object (logged once per path), so a unit
// always has an object to carry its GridMover.
#pragma once

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class UnitPoolManager : public Singleton<UnitPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UnitPoolManager";

    static inline std::map<int, std::vector<engine::Ref<engine::SceneObject>>> _pool;
    engine::Ref<engine::Transform> _parent;

    engine::Transform* Parent();
    // The first inactive object of the template's list, moved and activated; else a new one.
    engine::SceneObject* Spawn(engine::SceneObject* original, glm::vec3 pos);
    engine::SceneObject* Create(engine::SceneObject* original, glm::vec3 pos);
    // The same for a template given by resource path.
    engine::SceneObject* Spawn(const std::string& templatePath, glm::vec3 pos);
    void ClearAll();
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
    }
};

// What the template pools share: making an object from a template (or a bare
// one for a missing template) under a parent, and loading templates by path.
namespace pool {
engine::SceneObject* LoadTemplate(const std::string& path);
engine::SceneObject* Make(engine::SceneObject* original, engine::Transform* parent, glm::vec3 pos,
                          const glm::quat& rot, const std::string& bareName);
// Destroys every listed object and empties the pool.
void DestroyAll(std::map<int, std::vector<engine::Ref<engine::SceneObject>>>& pool);
// Deactivates every listed object, dropping entries whose object is gone.
void DeactivateAll(std::map<int, std::vector<engine::Ref<engine::SceneObject>>>& pool);
}  // namespace pool

}  // namespace QXPackage::Vorlane
