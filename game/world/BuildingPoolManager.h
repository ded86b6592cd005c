// The pool of buildings and the world side of building one: the object on the
// cell, the planet's record of it, the build effect and, 0.6 s of game time
// later, the building's experience for its planet. Buildings are made new each
// time; ClearAll deactivates them, InitPool destroys them.
#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class PlanetData;

class BuildingPoolManager : public Singleton<BuildingPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildingPoolManager";

    static inline std::map<int, std::vector<engine::Ref<engine::SceneObject>>> _pool;
    engine::Ref<engine::Transform> _parent;

    engine::Transform* Parent();
    engine::SceneObject* Create(engine::SceneObject* original, glm::vec3 pos);
    // Places a building of that type on the cell; false without a planet or table row.
    // Whether CreateBuilding would place it: a known row and a planet behind the cell.
    // The opponents check this before they pay.
    bool CanPlace(BuildingType type, Point grid) const;
    bool CreateBuilding(BuildingType type, Point grid);
    void ClearAll();
    void InitPool();

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
    }

private:
    engine::Routine WaitAddExp(std::shared_ptr<PlanetData> planet, int32_t exp);
};

}  // namespace QXPackage::Vorlane
