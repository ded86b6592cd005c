// The pool of effects (and, with the units, the hex-map projectiles). Effect
// objects are reused once inactive. Each effect plays at a cell's centre and
// only on a cell the player can see (tile state above 1).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;

class PtcPoolManager : public Singleton<PtcPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PtcPoolManager";

    static inline std::map<int, std::vector<engine::Ref<engine::SceneObject>>> _pool;
    engine::Ref<engine::Transform> _parent;
    // Templates by resource path.
    std::string _bulletPulse, _bulletMissile, _bulletLaser, _bulletLowInferno, _bulletInferno;
    std::string _levelUP, _openTile, _build, _exploField;

    engine::Transform* Parent();
    engine::SceneObject* Spawn(engine::SceneObject* original, glm::vec3 pos, const glm::quat& rot);
    void InitPool();

    void LevelUP(Point pos);
    void OpenTile(Point pos);
    void Build(Point pos);
    void ExploField(Point pos);

    // Hex-map projectiles (spawned at pos; beams without rotation, 1 s long).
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

    template <class V>
    void Fields(V& v) {
        v("_parent", _parent);
        v("_bulletPulse", _bulletPulse);
        v("_bulletMissile", _bulletMissile);
        v("_bulletLaser", _bulletLaser);
        v("_bulletLowInferno", _bulletLowInferno);
        v("_bulletInferno", _bulletInferno);
        v("_levelUP", _levelUP);
        v("_openTile", _openTile);
        v("_build", _build);
        v("_exploField", _exploField);
    }

private:
    // The projectile's template, or a bare one of its kind when none is authored.
    template <class T>
    T* SpawnBullet(const std::string& templatePath, const char* kind, glm::vec3 pos, const glm::quat& rot);
    std::map<std::string, engine::Ref<engine::SceneObject>> _bareBullets;
    // The effect at the cell's centre, unless the cell is hidden or off the map; none then.
    engine::SceneObject* PlayAt(const std::string& templatePath, Point pos);
};

}  // namespace QXPackage::Vorlane
