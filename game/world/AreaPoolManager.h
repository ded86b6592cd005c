// Area highlights and territory boundary pieces with their team's sprite.
// Objects are reused by scanning each list from its last entry.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class AreaPoolManager : public Singleton<AreaPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.AreaPoolManager";

    engine::Ref<engine::Transform> _parent;
    std::string _areaPref;  // template paths
    std::vector<engine::Ref<engine::SceneObject>> _areaList;
    std::string _boundaryPref;
    std::vector<engine::Ref<engine::SceneObject>> _boundaryList;
    std::vector<std::shared_ptr<engine::Sprite>> _teamColor;      // team t at entry t - 1
    std::vector<std::shared_ptr<engine::Sprite>> _boundaryColor;  // team t at entry t - 1

    engine::SceneObject* ShowArea(int32_t teamID, glm::vec3 pos);
    engine::SceneObject* ShowBoundary(int32_t teamID, glm::vec3 pos);
    void RemoveArea(engine::SceneObject* obj);
    void RemoveBoundary(engine::SceneObject* obj);
    void ResetArea(engine::SceneObject* obj, int32_t team);
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
        v("_areaPref", _areaPref);
        v("_boundaryPref", _boundaryPref);
        v("_teamColor", _teamColor);
        v("_boundaryColor", _boundaryColor);
    }

private:
    engine::Transform* Parent();
    engine::SceneObject* Take(std::vector<engine::Ref<engine::SceneObject>>& list, const std::string& path,
                              glm::vec3 pos);
    void Remove(std::vector<engine::Ref<engine::SceneObject>>& list, engine::SceneObject* obj);
};

}  // namespace QXPackage::Vorlane
