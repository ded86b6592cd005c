#include "game/world/PtcPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GridData.h"
#include "game/units/HexLaserBullet.h"
#include "game/units/HexMissileBullet.h"
#include "game/units/HexPulseBullet.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

engine::SceneObject* PtcPoolManager::Spawn(engine::SceneObject* templ, glm::vec3 pos, glm::quat rot) {
    if (!templ) return nullptr;
    auto& list = _pool[templ];
    engine::SceneObject* obj = nullptr;
    for (auto& entry : list)
        if (entry && !entry->activeSelf()) {
            obj = entry.get();
            break;
        }
    if (!obj) {
        obj = engine::Instantiate(templ, transform());
        obj->SetActive(false);
        list.emplace_back(obj);
    }
    obj->transform()->setPosition(pos);
    obj->transform()->setRotation(rot);
    obj->SetActive(true);
    return obj;
}

void PtcPoolManager::InitPool() {
    for (auto& [templ, list] : _pool)
        for (auto& obj : list)
            if (obj) engine::Destroy(obj.get());
    _pool.clear();
}

bool PtcPoolManager::Visible(Point pos) const {
    auto* w = MakeWorldHexa::Instance();
    return w && w->GetGridInfo(pos)->_explorationType > 1;
}

void PtcPoolManager::LevelUP(Point pos) {
    if (!Visible(pos)) return;
    ++levelUpCount;
    if (_levelUP) Spawn(_levelUP.get(), MakeWorldHexa::Instance()->GetPointFromMat(pos), glm::quat(1, 0, 0, 0));
}

void PtcPoolManager::ExploField(Point pos) {
    if (!Visible(pos)) return;
    ++exploFieldCount;
    if (_exploField)
        Spawn(_exploField.get(), MakeWorldHexa::Instance()->GetPointFromMat(pos), glm::quat(1, 0, 0, 0));
}

// A scene without authored projectile templates gets bare ones, so that shots
// still fly and deliver their damage.
template <class T>
T* PtcPoolManager::SpawnBullet(engine::Ref<engine::SceneObject>& templ, const char* name, glm::vec3 pos,
                               glm::quat rot) {
    if (!templ) {
        auto* proto = engine::SceneObject::Create(name, transform());
        proto->AddComponent<T>();
        proto->SetActive(false);
        templ = proto;
    }
    engine::SceneObject* obj = Spawn(templ.get(), pos, rot);
    return obj ? obj->GetComponent<T>() : nullptr;
}

void PtcPoolManager::FirePulse(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target, GridMover* dealer,
                               bool counterattack, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexPulseBullet>(_bulletPulse, "bulletPulse", pos, rot))
        b->SetTarget(dmg, target, dealer, counterattack, std::move(callback));
    else if (callback)
        callback();
}

void PtcPoolManager::FireMissile(glm::vec3 pos, glm::quat rot, int32_t dmg, GridMover* target, GridMover* dealer,
                                 bool counterattack, std::function<void()> callback) {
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
    if (auto* b = SpawnBullet<HexLaserBullet>(_bulletLowInferno, "bulletLowInferno", pos, glm::quat(1, 0, 0, 0)))
        b->SetTarget(dmg, 1.0f, counterattack, target, dealer, launcherPos, std::move(callback));
    else if (callback)
        callback();
}

void PtcPoolManager::FireInferno(glm::vec3 pos, int32_t dmg, GridMover* target, GridMover* dealer,
                                 bool counterattack, int32_t launcherPos, std::function<void()> callback) {
    if (auto* b = SpawnBullet<HexLaserBullet>(_bulletInferno, "bulletInferno", pos, glm::quat(1, 0, 0, 0)))
        b->SetTarget(dmg, 1.0f, counterattack, target, dealer, launcherPos, std::move(callback));
    else if (callback)
        callback();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PtcPoolManager) {}
