// One frame of the detailed battle scene without drawing: fifteen ships a side,
// each with a pulse gun, a missile rack and a laser mount, all firing at the
// other side, with their shots, missiles and beams in flight.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/units/LaserBullet.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"
#include "game/units/ShipAgent.h"
#include "game/world/GameController.h"

namespace {

using namespace QXPackage::Vorlane;

// Templates live under an inactive holder, so that they do not run themselves
// while their copies do.
engine::Transform* Holder() {
    static engine::Ref<engine::SceneObject> holder;
    if (!holder) {
        holder = engine::SceneObject::Create("templates");
        holder->SetActive(false);
    }
    return holder->transform();
}

template <class B>
engine::SceneObject* ShotTemplate(const std::string& name, float speed) {
    auto* o = engine::SceneObject::Create(name, Holder());
    auto* s = o->AddComponent<engine::SphereCollider>();
    s->radius = 0.2f;
    s->isTrigger = true;
    o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* b = o->AddComponent<B>();
    b->speed = speed;
    b->lifeTime = 3;
    return o;
}

struct Battle {
    std::vector<ShipAgent*> ships;

    Battle() {
        engine::Runtime::Reset();
        engine::Log::SetEnabled(false);
        engine::SceneObject::Create("controller")->AddComponent<GameController>();
        auto pulse = engine::LoadedObject::Template(ShotTemplate<PulseBullet>("pulse", 24));
        auto missile = engine::LoadedObject::Template(ShotTemplate<MissileBullet>("missile", 5));
        auto* beam = engine::SceneObject::Create("beam", Holder());
        auto* line = beam->AddComponent<engine::LineRenderer>();
        beam->AddComponent<LaserBullet>()->laserBullet = line;
        auto laser = engine::LoadedObject::Template(beam);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 15; ++i) {
                auto* o = engine::SceneObject::Create("ship");
                o->transform()->setPosition({-28.0f + 4 * i, 0, side == 0 ? -15.0f : 15.0f});
                auto* hull = o->AddComponent<engine::CapsuleCollider>();
                hull->radius = 0.8f;
                hull->height = 2.4f;
                auto* mount = engine::SceneObject::Create("mount", o->transform());
                auto* cannon = mount->AddComponent<LaserCannon>();
                cannon->_laser = laser;
                auto* s = o->AddComponent<ShipAgent>();
                s->_teamID = side;
                s->cHP = s->mHP = 1e12;
                s->_isPulse = s->_isMissile = s->_isLaser = true;
                s->_pBullect = pulse;
                s->_mBullect = missile;
                s->_laserList = {cannon};
                s->_fireCoolTime = 0.3f;
                s->_laserFireTime = 0.8f;
                s->_laserFireCoolTime = 0.4f;
                ships.push_back(s);
            }
        for (int i = 0; i < 30; ++i) {
            ShipAgent* s = ships[size_t(i)];
            s->SetTarget(ships[size_t((i + 15) % 30)]);
            s->cartridge = 1 << 30;
            s->_devideAtk = 1;
        }
        // Let the volleys fill the air.
        for (int i = 0; i < 90; ++i) engine::Runtime::Get().Frame(1.0f / 60.0f);
    }
};

// With range(0) 0 the queries test every collider instead of asking the grid.
void BM_BattleFrame15v15(benchmark::State& state) {
    engine::Physics::broadPhase = state.range(0) != 0;
    Battle battle;
    // What is in the air when the timing starts: it does not hang on how many
    // frames the timing runs, so two builds can be compared by it.
    state.counters["shots"] = double(engine::FindObjectsOfType<QXPackage::Vorlane::Bullet>().size());
    state.counters["beams"] = double(engine::FindObjectsOfType<LaserBullet>().size());
    for (auto _ : state) engine::Runtime::Get().Frame(1.0f / 60.0f);
    engine::Runtime::Reset();
    engine::Physics::broadPhase = true;
}
BENCHMARK(BM_BattleFrame15v15)->ArgName("grid")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
