// The effect pool of the game scene: level-up, explosion and other particles on
// cells the player has explored, and the hex-map projectiles. A pooled object
// goes back to its pool by being deactivated; the first inactive object of a
// template's list is reused before a new one is made.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;

class PtcPoolManager : public Singleton<PtcPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcPoolManager";

    engine::Ref<engine::SceneObject> _bulletPulse;
    engine::Ref<engine::SceneObject> _bulletMissile;
    engine::Ref<engine::SceneObject> _bulletLaser;
    engine::Ref<engine::SceneObject> _bulletLowInferno;
    engine::Ref<engine::SceneObject> _bulletInferno;
    engine::Ref<engine::SceneObject> _levelUP;
    engine::Ref<engine::SceneObject> _exploField;

    // The first inactive pooled copy of the template, else a new one.
    engine::SceneObject* Spawn(engine::SceneObject* templ, glm::vec3 pos, glm::quat rot);
    void InitPool();

    // Plays the level-up particles on the cell (explored cells only).
    void LevelUP(Point pos);
    void ExploField(Point pos);

    void FirePulse(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target, GridMover* dealer,
                   bool counterattack, std::function<void()> callback);
    void FireMissile(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target, GridMover* dealer,
                     bool counterattack, std::function<void()> callback);
    void FireLaser(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer, bool counterattack,
                   std::function<void()> callback);
    void FireLowInferno(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer, bool counterattack,
                        int32_t launcherPos, std::function<void()> callback);
    void FireInferno(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer, bool counterattack,
                     int32_t launcherPos, std::function<void()> callback);

    // Effects spawned so far (for tests and the debug view).
    int levelUpCount = 0;
    int exploFieldCount = 0;

    template <class V>
    void Fields(V& v) {
        v("_bulletPulse", _bulletPulse);
        v("_bulletMissile", _bulletMissile);
        v("_bulletLaser", _bulletLaser);
        v("_bulletLowInferno", _bulletLowInferno);
        v("_bulletInferno", _bulletInferno);
        v("_levelUP", _levelUP);
        v("_exploField", _exploField);
    }

private:
    template <class T>
    T* SpawnBullet(engine::Ref<engine::SceneObject>& templ, const char* name, glm::vec3 pos, glm::quat rot);
    bool Visible(Point pos) const;
    std::map<const engine::SceneObject*, std::vector<engine::Ref<engine::SceneObject>>> _pool;
};

}  // namespace QXPackage::Vorlane
