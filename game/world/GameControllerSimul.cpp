// The detailed battle scene: the squads of a map battle spawned as ship models
// in the battle area, their ready, attack and counter runs, and the end that
// hands the hit points back to the map units. The game keeps the scene off; it
// runs whenever SimulAttack is called. Every scene ends exactly once, with one
// "BACK", whether its runs finish or it is skipped.
#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/JsonFields.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "game/data/GameSimulData.h"
#include "game/data/ShipCustomInfo.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/units/Agent.h"
#include "game/units/CombineMesh.h"
#include "game/units/Ship.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipOutfit.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// A missing unit, or one without ship info, has range 0, so the callers can pass the result on
// without a check of their own.
int32_t RangeOf(GridMover* unit) {
    auto d = unit ? unit->GetShipInfo() : nullptr;
    return d ? d->Range() : 0;
}

// Looks the value up in the enum's reflected name table; a value without an entry comes back as
// its number, so the log lines still show something useful.
std::string TypeName(ShipType t) {
    for (auto& [name, value] : engine::EnumNames<ShipType>::entries)
        if (value == t) return std::string(name);
    return std::to_string(int32_t(t));
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void ShowMarkers(bool on) {
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->sceneObject()->SetActive(on);
}

// A roster entry without a unit or ship info counts as 0 hit points. The lists built from this
// keep one value per entry, so their indices still match the roster.
int32_t HpOf(const AttackOrder& entry) {
    auto d = entry._attacker ? entry._attacker->GetShipInfo() : nullptr;
    return d ? d->_hp : 0;
}

// Writes straight into the unit's ship info, the same place HpOf reads; an entry without a unit is
// skipped.
void SetHp(const AttackOrder& entry, int32_t hp) {
    if (auto d = entry._attacker ? entry._attacker->GetShipInfo() : nullptr) d->_hp = hp;
}

// The last actor of a list that still stands (none when all are gone).
Agent* LastStanding(const std::vector<engine::Ref<Agent>>& list) {
    // Slots can be null, from a failed spawn or from RemoveAgent, so the walk goes backwards past
    // them.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

// Anything that cannot report a state counts as ready: a null agent, one that is not a Ship, or a
// ship without AI input. Otherwise OnReady would wait on it forever.
bool IsReady(Agent* a) {
    auto* ship = dynamic_cast<Ship*>(a);
    return !ship || !ship->_aiInput || ship->_aiInput->currentState == ShipAI::ShipState::Ready;
}

// Dresses a battle model: a player's ship wears its design's cosmetic parts
// (when customising is allowed and the design has any), then the model's meshes
// are merged, a customised model under its own key ("{prefix}{team}_{ship id}")
// and a plain one under the ship id, "s-" marking a secondary model.
void InitShip(engine::Transform* inst, const SpaceUnitData& data, bool useCustomize, bool secondaryMesh) {
    const std::string shipId = UnitData::GetShipId(data._type, data._no);
    bool customised = false;
    if (data._teamID == 0 && useCustomize) {
        auto* outfit = inst->sceneObject()->GetComponentInChildren<ShipOutfit>();
        std::shared_ptr<UnitData> design;
        auto user = UserData::Instance;
        if (outfit && user && user->CheckUnitData(shipId, design) && design->_partList &&
            !design->_partList->_parts.empty()) {
            // The parts go on before CombineTransform below, since they have to be in place when
            // the meshes are merged.
            outfit->InitCustomizeData(design->_partList);
            customised = true;
        }
    }
    auto* combine = inst->sceneObject()->GetComponentInChildren<CombineMesh>();
    if (!combine) return;
    const std::string prefix = secondaryMesh ? "s-" : "";
    // For ship id X of team 0 the key is "0_X" when customised, "X" when plain and "s-X" for a
    // secondary model. SimulBattleStart turns customising off for secondary models, so the two
    // markings don't meet there.
    combine->CombineTransform(customised ? fmt::format("{}{}_{}", prefix, data._teamID, shipId)
                                         : prefix + shipId);
}

}  // namespace

// Integer division moves the warden back one step of 5 for each further seven ships: 1 to 7 ships
// give 0, 8 give 5 and 15 give 10.
float GameController::WardenSpawnShift(int32_t shipCount) {
    return 5.0f * float((shipCount - 1) / 7);
}

glm::vec3 GameController::SpawnPosition(const std::vector<engine::Ref<engine::Transform>>& points, size_t j) {
    if (j < points.size() && points[j]) return points[j]->position();
    engine::Log::Warning("battle: no spawn point " + std::to_string(j) + " of " +
                         std::to_string(points.size()) + "; placed in a row past the last point");
    glm::vec3 last(0);
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (*it) {
            last = (*it)->position();
            break;
        }
    // Counts the steps past the final point. With three points, j = 3 gives 1 and lands 6 units
    // along x from the last usable point, and j = 4 gives 12. Without points the row starts at the
    // origin.
    float extra = points.empty() ? float(j) : float(j - (points.size() - 1));
    return last + glm::vec3(6.0f * extra, 0, 0);
}

// Picks the squads, records who strikes whom in GameSimulData, turns the two units towards each
// other and starts the scene one second later. The callback is kept until EndBattleSimule calls
// it. During that second startSimule is still unset by this call, so a skip has no effect unless a
// scene is already running.
void GameController::SimulAttack(GridMover* attacker, GridMover* defensor, std::function<void()> callback) {
    engine::Log::Info("시뮬 어택 시작! 주체자[" + std::to_string(attacker ? attacker->_teamID : -1) +
                      "] : " + (attacker ? attacker->sceneObject()->name() : std::string("none")));
    _isMoveShip(true);
    onSimulBattleCallback = std::move(callback);
    auto simul = GameSimulData::Instance();
    auto* w = MakeWorldHexa::Instance();
    if (!simul || !attacker || !defensor) {
        engine::Log::Error("battle: the scene cannot start without both units and the battle record");
        // Even a scene that cannot start has to give its callback and "BACK". The flag is raised
        // because EndBattleSimule returns at once without it, and the one-frame wait keeps the
        // callback from running inside SimulAttack itself.
        StartRoutine([](GameController* self) -> engine::Routine {
            co_await engine::NextFrame();
            self->startSimule = true;
            self->EndBattleSimule();
        }(this));
        return;
    }
    std::vector<GridMover*> attackList = attacker->GetSquadUnit();
    std::vector<GridMover*> defensList = defensor->GetSquadUnit();
    if (attackList.empty()) attackList.push_back(attacker);
    if (defensList.empty()) defensList.push_back(defensor);
    if (w) {
        // Runs from the back so that an erase doesn't shift entries still to be checked, and stops
        // before index 0: the lead unit stays whatever its range.
        for (size_t i = attackList.size(); i-- > 1;)
            if (!w->FindAlliedShipsNearby(attackList[i]->_currentGrid, defensList[0], RangeOf(attackList[i])))
                attackList.erase(attackList.begin() + std::ptrdiff_t(i));
        for (size_t i = defensList.size(); i-- > 1;)
            if (!w->FindAlliedShipsNearby(defensList[i]->_currentGrid, attackList[0], RangeOf(defensList[i])))
                defensList.erase(defensList.begin() + std::ptrdiff_t(i));
    }
    simul->Init();
    simul->SetAttackerList(attackList[0], 0);
    for (size_t i = 1; i < attackList.size(); ++i) {
        // The index is a position in defensList. Without a match the attacker falls back to 0, the
        // lead defender, so each attacker is given a target.
        int32_t index = 0;
        if (!w ||
            !w->FindAlliedShipsNearby(attackList[i]->_currentGrid, defensList, RangeOf(attackList[i]), index))
            index = 0;
        simul->SetAttackerList(attackList[i], index);
    }
    for (auto* d : defensList) {
        // Unlike attackers, a defender without a match gets -1 rather than a fallback target. Code
        // that uses an order as an index first checks that it is not negative.
        int32_t index = -1;
        if (!w || !w->FindAlliedShipsNearby(d->_currentGrid, attackList, RangeOf(d), index)) index = -1;
        simul->SetCounterList(d, index);
    }
    if (auto* pool = PtcPoolManager::Instance()) {
        pool->LevelUP(attacker->_currentGrid);
        pool->LevelUP(defensor->_currentGrid);
    }
    attacker->TurnTowardsFoe(defensor);
    defensor->TurnTowardsFoe(attacker);
    onFocusChange.Raise(attacker);
    // The controller may be gone when the delay ends, so the call goes through a Ref that is
    // checked first.
    CallLater(1.0f, [ref = engine::Ref<GameController>(this)] {
        if (ref) ref->SimulBattleStart();
    });
}

void GameController::SimulBattleStart() {
    // The scene is now running, but with both end flags set Update does nothing until OnReady
    // clears endAttack.
    startSimule = true;
    endAttack = true;
    endDeffence = true;
    if (_camera.size() > 0) SetActive(_camera[0], false);
    if (_camera.size() > 1) SetActive(_camera[1], true);
    ShowMarkers(false);
    // Both lists are filled from the hit points as they stand before any attack is raised; the two
    // skip paths depend on them.
    PredictResult();
    SaveOriginHP();
    auto simul = GameSimulData::Instance();
    _playerList.clear();
    _enemyList.clear();
    auto spawnSide = [&](const std::vector<AttackOrder>& roster,
                         const std::vector<engine::Ref<engine::Transform>>& points,
                         const engine::Ref<engine::Transform>& wardenPoint, bool attacking) {
        auto& list = attacking ? _playerList : _enemyList;
        // Each roster entry adds exactly one slot to the list, null when the spawn fails, so slot
        // j always belongs to roster position j.
        for (size_t j = 0; j < roster.size(); ++j) {
            const AttackOrder& entry = roster[j];
            auto unit = entry._attacker ? entry._attacker->GetShipInfo() : nullptr;
            engine::SceneObject* model = nullptr;
            std::string path;
            if (unit) {
                bool secondary = !unit->BattleSecondaryTemplate().empty();
                path = secondary ? unit->BattleSecondaryTemplate() : unit->BattleTemplate();
                glm::vec3 at = SpawnPosition(points, j);
                // A warden leaves the row for its side's own point, if there is one, and moves
                // back as the roster grows. With 8 ships an attacking warden shifts by -5 on z and
                // a defending one by +5.
                if (!secondary && unit->_type == ShipType::Warden) {
                    float shift = WardenSpawnShift(int32_t(roster.size()));
                    at = (wardenPoint ? wardenPoint->position() : at) +
                         glm::vec3(0, 0, attacking ? -shift : shift);
                }
                if (engine::SceneObject* templ =
                        path.empty() ? nullptr : engine::Resources::LoadTemplate(path)) {
                    model = engine::Instantiate(templ);
                    model->transform()->setPosition(at);
                    // Attackers keep the identity rotation, while defenders turn half a circle
                    // about the y axis to face the other way.
                    model->transform()->setRotation(
                        attacking ? glm::quat(1, 0, 0, 0)
                                  : glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
                }
            }
            Ship* ship = model ? model->GetComponent<Ship>() : nullptr;
            if (!ship) {
                engine::Log::Error("battle: the battle template '" + path + "' of roster position " +
                                   std::to_string(j) + (model ? " has no Ship" : " is missing"));
                if (model) engine::Destroy(model);
                list.push_back(nullptr);
                continue;
            }
            // The unit cannot be null here, because a model, and so a ship, only comes from the
            // branch that checked it.
            const bool secondary = !unit->BattleSecondaryTemplate().empty();
            if (attacking && !secondary) engine::Log::Info("ship init + " + TypeName(unit->_type));
            InitShip(model->transform(), *unit, !secondary, secondary);
            ship->Init(entry);
            if (!attacking) engine::Log::Info("def -- ship init + " + TypeName(unit->_type));
            list.push_back(ship);
            model->setName((attacking ? "Atk" : "Def") + std::to_string(j));
        }
    };
    if (simul) {
        spawnSide(simul->_attackerList, _playerSpawnList, _playerWardenSpawn, true);
        spawnSide(simul->_counterList, _enemySpawnList, _enemyWardenSpawn, false);
    }
    onReadySimule.Raise();
    StartRoutine(OnReady());
    SendEvent("BATTLE");
    onDamageSimule.Raise();
}

// Works out the outcome from Pow alone, without touching the units. The attackers strike first,
// then only defenders with hit points left strike back: a defender with 10 hit by 6 and 5 ends at
// -1 and deals nothing. Results may go below zero. SkipSimulation writes them back.
void GameController::PredictResult() {
    auto simul = GameSimulData::Instance();
    _attackerList.clear();
    _counterList.clear();
    if (!simul) return;
    for (auto& e : simul->_attackerList) _attackerList.push_back(HpOf(e));
    for (auto& e : simul->_counterList) _counterList.push_back(HpOf(e));
    for (auto& e : simul->_attackerList) {
        auto d = e._attacker ? e._attacker->GetShipInfo() : nullptr;
        if (d && e.order >= 0 && size_t(e.order) < _counterList.size())
            _counterList[size_t(e.order)] -= d->Pow();
    }
    for (size_t i = 0; i < simul->_counterList.size(); ++i) {
        const auto& e = simul->_counterList[i];
        auto d = e._attacker ? e._attacker->GetShipInfo() : nullptr;
        if (d && _counterList[i] > 0 && e.order >= 0 && size_t(e.order) < _attackerList.size())
            _attackerList[size_t(e.order)] -= d->Pow();
    }
}

// Keeps the starting hit points, index for index with the rosters, so SkipSimulation2 can go back
// to them.
void GameController::SaveOriginHP() {
    auto simul = GameSimulData::Instance();
    _attackerHpList.clear();
    _counterHpList.clear();
    if (!simul) return;
    for (auto& e : simul->_attackerList) _attackerHpList.push_back(HpOf(e));
    for (auto& e : simul->_counterList) _counterHpList.push_back(HpOf(e));
}

// Polls every 0.1 seconds until the last standing actor of each side is ready, then raises the
// attack and hands over to Update by clearing endAttack. A side with nobody left counts as ready,
// and ending the scene stops the loop.
engine::Routine GameController::OnReady() {
    while (startSimule) {
        if (IsReady(LastStanding(_playerList)) && IsReady(LastStanding(_enemyList))) {
            auto simul = GameSimulData::Instance();
            int32_t team = simul && !simul->_attackerList.empty() && simul->_attackerList[0]._attacker
                               ? simul->_attackerList[0]._attacker->_teamID
                               : 0;
            onAttackSimule.Raise(team);
            endAttack = false;
            co_return;
        }
        co_await engine::WaitSeconds(0.1);
    }
}

// Steps the scene through its two phases by polling the ships. Once no attacker has _ingAttack
// set, the counter run is raised; once no defender has _ingDeffence set, the scene ends. A side
// without ships counts as finished.
void GameController::Update() {
    if (!startSimule) return;
    auto running = [](const std::vector<engine::Ref<Agent>>& list, bool attack) {
        for (auto& a : list)
            if (auto* ship = dynamic_cast<Ship*>(a.get());
                ship && (attack ? ship->_ingAttack : ship->_ingDeffence))
                return true;
        return false;
    };
    if (!endAttack) {
        if (!running(_playerList, true)) {
            auto simul = GameSimulData::Instance();
            int32_t team = simul && !simul->_counterList.empty() && simul->_counterList[0]._attacker
                               ? simul->_counterList[0]._attacker->_teamID
                               : 0;
            onDeffenceSimule.Raise(team);
            endAttack = true;
            endDeffence = false;
        }
        // The counter run is first polled in a later Update, not in the call that raised it.
        return;
    }
    if (!endDeffence && !running(_enemyList, false)) EndBattleSimule();
}

void GameController::EndBattleSimule() {
    if (!startSimule) return;  // the scene has ended already
    engine::Log::Info("End" + std::to_string(engine::Time::time()));
    // Cleared before any event goes out, so a listener that calls back into this method hits the
    // check above and the ending doesn't run twice.
    startSimule = false;
    endDeffence = true;
    if (_camera.size() > 0) SetActive(_camera[0], true);
    if (_camera.size() > 1) SetActive(_camera[1], false);
    ForceShowUnitTrailUI();
    ShowMarkers(true);
    for (auto* list : {&_playerList, &_enemyList}) {
        for (auto& a : *list)
            if (a) engine::Destroy(a->sceneObject());
        list->clear();
    }
    _isMoveShip(false);
    engine::Log::Info("BACK ------- [" + ActiveStateName() + "]");
    SendEvent("BACK");
    if (auto simul = GameSimulData::Instance()) {
        if (!simul->_attackerList.empty() && !simul->_counterList.empty()) simul->UpdateAllHP();
    }
    // The callback is moved out and the member emptied before the call, so a callback that starts
    // the next battle can store its own without having it wiped afterwards.
    if (auto done = std::move(onSimulBattleCallback)) {
        onSimulBattleCallback = nullptr;
        done();
    }
}

// Ends the scene early with the totals from PredictResult. The hit points are set first because
// EndBattleSimule goes on to call UpdateAllHP.
void GameController::SkipSimulation() {
    auto* self = Instance();
    auto simul = GameSimulData::Instance();
    if (!self || !self->startSimule || !simul) return;
    for (size_t i = 0; i < simul->_attackerList.size() && i < self->_attackerList.size(); ++i)
        SetHp(simul->_attackerList[i], self->_attackerList[i]);
    for (size_t i = 0; i < simul->_counterList.size() && i < self->_counterList.size(); ++i)
        SetHp(simul->_counterList[i], self->_counterList[i]);
    self->EndBattleSimule();
}

// Ends the scene early by recomputing the fight with AssessDamage. Starting hit points are
// restored first, so changes made since the scene began are not counted on top.
void GameController::SkipSimulation2() {
    auto* self = Instance();
    auto simul = GameSimulData::Instance();
    if (!self || !self->startSimule || !simul) return;
    auto& atk = simul->_attackerList;
    auto& def = simul->_counterList;
    for (size_t i = 0; i < atk.size() && i < self->_attackerHpList.size(); ++i)
        SetHp(atk[i], self->_attackerHpList[i]);
    for (size_t i = 0; i < def.size() && i < self->_counterHpList.size(); ++i)
        SetHp(def[i], self->_counterHpList[i]);
    // Hit points are read afresh for each entry, so several attackers on one target add up: 30
    // less 10, then less 8, leaves 12.
    for (auto& e : atk)
        if (e.order >= 0 && size_t(e.order) < def.size() && e._attacker && def[size_t(e.order)]._attacker)
            SetHp(def[size_t(e.order)],
                  HpOf(def[size_t(e.order)]) -
                      simul->AssessDamage(e._attacker.get(), def[size_t(e.order)]._attacker.get(), false));
    for (auto& e : def)
        if (e.order >= 0 && size_t(e.order) < atk.size() && e._attacker && atk[size_t(e.order)]._attacker)
            SetHp(atk[size_t(e.order)],
                  HpOf(atk[size_t(e.order)]) -
                      simul->AssessDamage(e._attacker.get(), atk[size_t(e.order)]._attacker.get(), true));
    self->EndBattleSimule();
}

void GameController::RemoveAgent(Agent* a) {
    for (auto* list : {&_playerList, &_enemyList})
        for (auto& slot : *list)
            if (slot.get() == a) {
                // The slot is emptied, not erased, so the other actors keep their positions. The
                // agent itself is not destroyed here.
                slot = nullptr;
                return;
            }
}

// Draws points in a square until one falls inside the unit circle, which spreads them evenly over
// a flat disc of radius 20. A draw of (0.9, 0.9) sums to 1.62 and is rejected; (0.5, -0.5) gives
// (10, 0, -10).
glm::vec3 GameController::RandomVector3() {
    auto& random = engine::Random::Shared();
    for (;;) {
        float x = random.Range(-1.0f, 1.0f), z = random.Range(-1.0f, 1.0f);
        if (x * x + z * z <= 1) return {x * 20.0f, 0, z * 20.0f};
    }
}

}  // namespace QXPackage::Vorlane
