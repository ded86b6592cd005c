// The map unit's side of a battle: starting one, taking an order to fire,
// turning to the target, delivering the damage by weapon kind, taking hits and
// being destroyed.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Audio.h"
#include "game/data/GameSimulData.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/screens/battle/UIPlanetInfo.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/units/GridMover.h"
#include "game/units/UIBuilding.h"
#include "game/units/UnitCollider.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

float HeadingZ(const glm::vec3& d) {
    if (glm::length(d) <= 0) return 0;
    glm::vec3 n = glm::normalize(d);
    float a = glm::degrees(std::acos(std::clamp(glm::dot(n, glm::vec3(0, 0, 1)), -1.0f, 1.0f)));
    float toRight = glm::degrees(std::acos(std::clamp(glm::dot(n, glm::vec3(1, 0, 0)), -1.0f, 1.0f)));
    return a * (toRight > 90.0f ? 1.0f : -1.0f);
}

int32_t Damage(GridMover* dealer, GridMover* target, bool counter) {
    if (auto simul = GameSimulData::Instance()) return simul->AssessDamage(dealer, target, counter);
    auto d = dealer->GetShipInfo();
    auto t = target->GetShipInfo();
    if (!d || !t) return 0;
    return GameSimulData::AssessDamage(*d, *t, counter, target->_armorBonus, target->_gasBonus);
}

}  // namespace

std::vector<GridMover*> GridMover::GetSquadUnit() {
    std::vector<GridMover*> squad{this};
    auto d = GetShipInfo();
    auto* w = MakeWorldHexa::Instance();
    if (!d || !w) return squad;
    int32_t r = (d->_isDeploy ? 1 : 0) + d->DeployAllies();
    for (const Point& p : w->GetAttackList(_currentGrid, r)) {
        GridMover* unit = w->GetGridInfo(p)->_unitInfo.get();
        if (unit && unit != this && unit->_teamID == _teamID) squad.push_back(unit);
    }
    return squad;
}

void GridMover::SquadAttack(GridMover* target) {
    _targetUnit = target;
    _isDefAttack = false;
    _state = kSquadOrder;
}

void GridMover::SquadDefAttack(GridMover* target) {
    _targetUnit = target;
    _isDefAttack = true;
    _state = kSquadOrder;
}

void GridMover::NoAttack() {
    _state = kIdle;
    EndAction();
    if (auto* way = WayPoolManager::Instance(); way && way->_isShowFootfall) way->RemoveAll();
}

void GridMover::StartOwnAttack() {
    auto d = GetShipInfo();
    if (!d || d->_isAttack) {
        _state = kIdle;
        EndAction();
        return;
    }
    d->_isAttack = true;
    _state = kAttacking;
    _leadsBattle = true;
    engine::Ref<GridMover> self(this);
    auto done = [self] {
        if (!self) return;
        self->_leadsBattle = false;
        self->_state = kIdle;
        self->EndAction();
    };
    if (auto* c = GameController::Instance())
        c->SquadAttack(this, _targetUnit.get(), done);
    else
        done();
}

void GridMover::DirectAttack(GridMover* target, std::function<void()> callback) {
    auto d = GetShipInfo();
    engine::Ref<GridMover> ref(target);
    if (!d || !target) {
        if (callback) callback();
        return;
    }
    switch (d->FirstWeapon()) {
        case WeaponType::Missile:
            StartRoutine(DoAttackMissile(ref, false, std::move(callback)));
            break;
        case WeaponType::Beam:
        case WeaponType::BeamInferno:
        case WeaponType::BeamLowInferno:
            StartRoutine(DoAttackLaser(ref, false, std::move(callback)));
            break;
        default:
            StartRoutine(DoAttackPulse(ref, false, std::move(callback)));
            break;
    }
}

engine::Routine GridMover::TurnRoutine(engine::Ref<GridMover> target) {
    if (!target) co_return;
    glm::vec3 start = transform()->localEulerAngles();
    glm::vec3 goal(0, 0, HeadingZ(target->transform()->position() - transform()->position()));
    float delta = std::fmod(goal.z - start.z, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    goal.z = start.z + delta;
    float e = 0;
    while (true) {
        e += engine::Time::deltaTime() * 3.0f;
        transform()->setLocalEulerAngles(start + (goal - start) * std::clamp(e, 0.0f, 1.0f));
        co_await engine::NextFrame();
        if (e >= 1) break;
    }
}

void GridMover::TurnTowardsFoe(GridMover* target) {
    StartRoutine(TurnRoutine(engine::Ref<GridMover>(target)));
}

std::vector<int32_t> GridMover::SplitShots(int32_t dmg, int32_t launchPoints) {
    if (launchPoints <= 0) return {dmg};
    int32_t n = dmg / launchPoints;
    std::vector<int32_t> shots(size_t(launchPoints), n);
    shots.back() = dmg - (launchPoints - 1) * n;
    return shots;
}

std::vector<std::pair<int32_t, int32_t>> GridMover::SplitBeams(WeaponType weapon, int32_t dmg) {
    switch (weapon) {
        case WeaponType::BeamLowInferno:
            return {{1, dmg - dmg / 2}, {2, dmg / 2}};
        case WeaponType::BeamInferno:
            return {{0, dmg - 2 * (dmg / 3)}, {1, dmg / 3}, {2, dmg / 3}};
        default:
            return {{0, dmg}};
    }
}

engine::Transform* GridMover::LaunchPoint(int32_t i) const {
    if (i < 0 || size_t(i) >= launcher.size()) return nullptr;
    return launcher[size_t(i)].get();
}

glm::vec3 GridMover::LaunchPosition(int32_t i) const {
    if (auto* lp = LaunchPoint(i)) return lp->position();
    return transform()->position();
}

engine::Routine GridMover::DoAttackPulse(engine::Ref<GridMover> target, bool counterattack,
                                         std::function<void()> callback) {
    (void)counterattack;
    return FireVolley(std::move(target), false, std::move(callback));
}

engine::Routine GridMover::DoAttackMissile(engine::Ref<GridMover> target, bool counterattack,
                                           std::function<void()> callback) {
    (void)counterattack;
    return FireVolley(std::move(target), true, std::move(callback));
}

engine::Routine GridMover::FireVolley(engine::Ref<GridMover> target, bool missiles,
                                      std::function<void()> callback) {
    co_await TurnRoutine(target);
    auto* pool = PtcPoolManager::Instance();
    if (!target || !pool) {
        if (callback) callback();
        co_return;
    }
    auto fire = missiles ? &PtcPoolManager::FireMissile : &PtcPoolManager::FirePulse;
    auto shots = SplitShots(Damage(this, target.get(), _isDefAttack), int32_t(launcher.size()));
    for (size_t i = 0; i < shots.size(); ++i) {
        bool last = i + 1 == shots.size();
        if (!target) break;
        glm::vec3 from;
        glm::quat rot;
        if (missiles) {
            // Missiles leave along their launch point's heading and steer to the target.
            auto* lp = LaunchPoint(int32_t(i));
            from = lp ? lp->position() : transform()->position();
            rot = lp ? lp->rotation() : transform()->rotation();
        } else {
            from = LaunchPosition(int32_t(i));
            glm::vec3 dir = target->transform()->position() - from;
            rot = glm::length(dir) > 0 ? glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0))
                                       : glm::quat(1, 0, 0, 0);
        }
        if (!last) {
            Audio::PlayOneShotSpawning(missiles ? "missile" : "pulse", transform()->position());
            (pool->*fire)(from, rot, shots[i], target.get(), this, false, nullptr);
            co_await engine::WaitSeconds(0.1);
        } else {
            (pool->*fire)(from, rot, shots[i], target.get(), this, false, callback);
            co_return;
        }
    }
    if (callback) callback();
}

engine::Routine GridMover::DoAttackLaser(engine::Ref<GridMover> target, bool counterattack,
                                         std::function<void()> callback) {
    (void)counterattack;
    co_await TurnRoutine(target);
    auto* pool = PtcPoolManager::Instance();
    auto d = GetShipInfo();
    if (!target || !pool || !d) {
        if (callback) callback();
        co_return;
    }
    Audio::PlayOneShotSpawning("laser", transform()->position());
    int32_t dmg = Damage(this, target.get(), _isDefAttack);
    WeaponType weapon = d->FirstWeapon();
    auto beams = SplitBeams(weapon, dmg);
    glm::vec3 pos = transform()->position();
    for (size_t i = 0; i < beams.size(); ++i) {
        auto [lp, beamDmg] = beams[i];
        std::function<void()> cb = i == 0 ? callback : nullptr;
        if (weapon == WeaponType::BeamLowInferno)
            pool->FireLowInferno(pos, beamDmg, target.get(), this, false, lp, cb);
        else if (weapon == WeaponType::BeamInferno)
            pool->FireInferno(pos, beamDmg, target.get(), this, false, lp, cb);
        else
            pool->FireLaser(pos, beamDmg, target.get(), this, false, cb);
    }
}

// ---- taking hits and destruction -----------------------------------------------

void GridMover::GetDamage(int32_t dmg, GridMover* dealer, glm::vec3 hitPoint, bool counterattack) {
    (void)counterattack;
    if (auto d = GetShipInfo()) d->_hp -= dmg;
    UpdateHP(dealer);
    if (_collider) _collider->OnCollision(hitPoint);
}

void GridMover::GetDamage(GridMover* dealer) {
    if (auto d = GetShipInfo()) d->_hp = 0;
    UpdateHP(dealer);
}

void GridMover::UpdateHP(GridMover* dealer) {
    auto d = GetShipInfo();
    if (!d) return;
    if (d->_type == ShipType::Warden) {
        if (_uiWardenInfo) _uiWardenInfo->UpdateHP(*d);
    } else if (_uiInfo) {
        _uiInfo->UpdateHP(std::max(d->_hp, 0));
    }
    GameState::_OnShipHpChange.Raise(this);
    if (d->_hp <= 0) DestroyUnit(dealer);
}

void GridMover::DestroyUnit(GridMover* dealer) {
    if (!_isAlive) return;  // a unit falls once, however many hits are still arriving
    Audio::PlayOneShotSpawning("explosion", transform()->position());
    engine::Log::Info("유닛 파괴!!");
    _state = kIdle;
    _isAlive = false;
    sceneObject()->SetActive(false);
    if (dealer) {
        if (auto dd = dealer->GetShipInfo()) dd->RecordKill(1);
        int64_t score = PrefGame::Instance() ? PrefGame::Instance()->_combatKill : 0;
        RaiseScore(PlayerScores(dealer->_teamID, ScoreType::Combat, _currentGrid, score));
    }
    if (auto* p = PtcPoolManager::Instance()) p->ExploField(_currentGrid);
    auto d = GetShipInfo();
    if (d && d->_type == ShipType::Warden) {
        auto* c = GameController::Instance();
        if (c && c->RemoveWarden(this)) EliminateTeam(dealer);
    }
    LeaveGridPoint();
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->OnDestroyUnit(this);
    onDestroy.Raise(this);
    if (auto* c = GameController::Instance()) c->_onShipDestroy.Raise(this);
}

void GridMover::DestroyUnit() {
    if (!_isAlive) return;
    Audio::PlayOneShotSpawning("explosion", transform()->position());
    engine::Log::Info("유닛 파괴!!");
    _state = kIdle;
    _isAlive = false;
    sceneObject()->SetActive(false);
    if (auto* p = PtcPoolManager::Instance()) p->ExploField(_currentGrid);
    LeaveGridPoint();
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->OnDestroyUnit(this);
    onDestroy.Raise(this);
    if (auto* c = GameController::Instance()) c->_onShipDestroy.Raise(this);
}

void GridMover::EliminateTeam(GridMover* dealer) {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(_teamID) : nullptr;
    auto* w = MakeWorldHexa::Instance();
    if (!side || !w) return;
    int32_t winner = dealer ? dealer->_teamID : 0;
    auto units = side->_unitList;
    for (size_t i = units.size(); i-- > 0;) {
        GridMover* unit = units[i].get();
        if (!unit) continue;
        engine::Log::Info("유닛 파괴 : " + unit->sceneObject()->name());
        if (unit->_isAlive) unit->DestroyUnit();
    }
    auto planets = side->_ownedPlanets;
    for (size_t i = planets.size(); i-- > 0;) {
        if (!planets[i] || planets[i]->_type == GridType::PlanetWarden) continue;
        w->OccupyTerritory(planets[i], 1, winner);
    }
    auto own = w->GetGridInfo(_currentGrid);
    if (auto planet = user->GetPlanetData(own->_planetID)) {
        for (const Point& p : planet->_orbitalRegion) {
            auto cell = w->GetGridInfo(p);
            if (cell->_buildingType != BuildingType::None) {
                for (size_t k = cell->_objList.size(); k-- > 0;) {
                    engine::SceneObject* obj = cell->_objList[k].get();
                    if (obj && obj->GetComponent<UIBuilding>()) {
                        obj->SetActive(false);
                        cell->_objList.erase(cell->_objList.begin() + std::ptrdiff_t(k));
                        break;
                    }
                }
                cell->_buildingType = BuildingType::None;
            }
            w->SetGridMeshType(p, 2);
        }
    }
    own->_planetID = 0;
    own->_teamID = -1;
    own->_type = GridType::None;
    w->SetGridMeshType(_currentGrid, 2);
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->OnDestroyWarden(this);
}

void GridMover::ReawakenWardenShip() {
    sceneObject()->SetActive(true);
    if (_model) _model->SetActive(true);
    _isAlive = true;
    if (auto* c = GameController::Instance()) c->AddWarden(this);
    if (auto d = GetShipInfo()) {
        d->_hp = d->_tempHP;
        d->ResetStat();
    }
    if (auto* w = MakeWorldHexa::Instance()) w->OccupyTerritory(_currentGrid, 1, _teamID);
}

float GridMover::AddDefence(GridMover* target) {
    auto d = GetShipInfo();
    auto t = target ? target->GetShipInfo() : nullptr;
    if (!d || !t) return 1;
    switch (d->FirstWeapon()) {
        case WeaponType::Pulse:
            return float(t->DefPulse());
        case WeaponType::Missile:
        case WeaponType::MultipleMissile:
            return float(t->DefMissile());
        case WeaponType::Beam:
        case WeaponType::BeamInferno:
        case WeaponType::BeamLowInferno:
            return float(t->DefBeam());
        default:
            return 1;
    }
}

float GridMover::AddAtkDefence(GridMover* dealer) {
    return dealer ? dealer->AddDefence(this) : 1.0f;
}

int32_t GridMover::ReduceDamage(GridMover* target, int32_t dmg) {
    auto d = GetShipInfo();
    if (!d) return dmg;
    switch (d->FirstWeapon()) {
        case WeaponType::Pulse:
        case WeaponType::Missile:
        case WeaponType::MultipleMissile:
        case WeaponType::Beam:
        case WeaponType::BeamInferno:
        case WeaponType::BeamLowInferno:
            return int32_t(std::nearbyint(float(dmg) * AddDefence(target)));
        default:
            return dmg;
    }
}

}  // namespace QXPackage::Vorlane
