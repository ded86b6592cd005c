// The effect pool's hex-map projectiles: pulse shots, missiles and the three
// beam kinds, each from its template (a bare object of its kind when the scene
// authors none), handed their damage, target, dealer and completion.
#include "game/units/HexLaserBullet.h"
#include "game/units/HexMissileBullet.h"
#include "game/units/HexPulseBullet.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

// Picks the template, spawns through the shared pool and makes sure the result carries a T. The
// body is in this source file, so code that calls it belongs here too.
template <class T>
T* PtcPoolManager::SpawnBullet(const std::string& templatePath, const char* kind, glm::vec3 pos,
                               const glm::quat& rot) {
    engine::SceneObject* templ = templatePath.empty() ? nullptr : pool::LoadTemplate(templatePath);
    if (!templ) {
        // One prototype per kind is kept. Its instance id is the pool key in Spawn, so a new
        // prototype for each shot would start a new list every time and no bare bullet would ever
        // be reused.
        auto& bare = _bareBullets[kind];
        if (!bare) {
            auto* proto = engine::SceneObject::Create(kind, Parent());
            proto->AddComponent<T>();
            // The prototype is a pattern and not a shot, so it is left inactive. It is not entered
            // in _pool, so Spawn cannot hand it out as a free object.
            proto->SetActive(false);
            bare = proto;
        }
        templ = bare.get();
    }
    engine::SceneObject* obj = Spawn(templ, pos, rot);
    if (!obj) return nullptr;
    T* bullet = obj->GetComponent<T>();
    // A template may lack the component; a reused object already has it from its earlier shot and
    // does not get a second one.
    return bullet ? bullet : obj->AddComponent<T>();
}

// callback is moved only in the branch that has a bullet, so it is still whole in the other one,
// where it runs at once and the caller's sequence goes on without a shot.
void PtcPoolManager::FirePulse(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target,
                               GridMover* dealer, bool counterattack, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexPulseBullet>(_bulletPulse, "bulletPulse", pos, rot))
        b->SetTarget(dmg, target, dealer, counterattack, std::move(callback));
    else if (callback)
        callback();
}

void PtcPoolManager::FireMissile(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target,
                                 GridMover* dealer, bool counterattack, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexMissileBullet>(_bulletMissile, "bulletMissile", pos, rot))
        b->SetTarget(dmg, target, dealer, counterattack, std::move(callback));
    else if (callback)
        callback();
}

void PtcPoolManager::FireLaser(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer,
                               bool counterattack, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexLaserBullet>(_bulletLaser, "bulletLaser", pos, glm::quat(1, 0, 0, 0)))
        b->SetTarget(dmg, 1.0f, counterattack, target, dealer, 0, std::move(callback));
    else if (callback)
        callback();
}

void PtcPoolManager::FireLowInferno(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer,
                                    bool counterattack, int32_t launcherPos, std::function<void()> callback) {
    if (auto* b =
            SpawnBullet<HexLaserBullet>(_bulletLowInferno, "bulletLowInferno", pos, glm::quat(1, 0, 0, 0)))
        b->SetTarget(dmg, 1.0f, counterattack, target, dealer, launcherPos, std::move(callback));
    else if (callback)
        callback();
}

// Shares HexLaserBullet with the other two beams, but its own kind name gives it a separate bare
// prototype and so a separate reuse list.
void PtcPoolManager::FireInferno(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer,
                                 bool counterattack, int32_t launcherPos, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexLaserBullet>(_bulletInferno, "bulletInferno", pos, glm::quat(1, 0, 0, 0)))
        b->SetTarget(dmg, 1.0f, counterattack, target, dealer, launcherPos, std::move(callback));
    else if (callback)
        callback();
}

}  // namespace QXPackage::Vorlane
