// The pool of planets, black holes and environment objects. These are made new
// every time (no reuse) and destroyed when the pool is cleared.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class PlanetPoolManager : public Singleton<PlanetPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PlanetPoolManager";

    static inline std::map<int, std::vector<engine::Ref<engine::SceneObject>>> _pool;
    engine::Ref<engine::Transform> _parent;

    engine::Transform* Parent();
    engine::SceneObject* Spawn(engine::SceneObject* original, glm::vec3 pos, const glm::quat& rot);
    engine::SceneObject* Spawn(engine::SceneObject* original, glm::vec3 pos);
    engine::SceneObject* Spawn(const std::string& templatePath, glm::vec3 pos, const glm::quat& rot);
    void ClearAll();
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
    }
};

}  // namespace QXPackage::Vorlane
