/*
 * Plays detailed battles in an endless loop without a map game around them. StartBattle clears the
 * last round's units, calls Field for each listed ship type, pairs the two squads by index in the
 * battle record and has the controller open the scene. Field writes the ship's data into the
 * player's progress and builds an inactive map unit that refers to it by id. The loop closes
 * through the controller's battle callback, which calls StartBattle again after the pause.
 */
#include "game/world/BattleSceneDemo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameSimulData.h"
#include "game/data/ShipModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void BattleSceneDemo::Start() {
    StartBattle();
}

GridMover* BattleSceneDemo::Field(ShipType type, int32_t team, int32_t index) {
    auto user = UserData::Instance;
    if (!user) return nullptr;
    // The id is taken before the row lookup, so a ship that is left out still uses one up. The
    // counter is not reset between battles: the first unit gets 900001, and later rounds get fresh
    // ids instead of overwriting earlier entries.
    int32_t id = ++_nextId;
    // The first design of the type at level 0, as a fresh stage fields it.
    auto row = ShipModel::GetShip(type, 1);
    if (!row) {
        engine::Log::Warning("battle: no ship row for design 1 of that type; it stays out");
        return nullptr;
    }
    auto data = std::make_shared<SpaceUnitData>();
    data->_type = type;
    data->_no = 1;
    data->_teamID = team;
    data->_saveID = id;
    data->_powBonus = data->_defBonus = data->_saleRate = 1;
    data->_tempHP = data->_hp = row->GetHP(0);
    data->_tempPow = row->GetPow(0);
    data->_tempDef = row->GetDef(0);
    data->_tempMove = row->_move;
    // SettingShip below is given the id and not the data, so the entry is stored under that id
    // first.
    user->GetSpaceUnitDataDic(GameController::_gameMode)[id] = data;
    auto* obj = engine::SceneObject::Create("unit" + std::to_string(team) + "_" + std::to_string(index));
    obj->SetActive(false);  // the map unit stays off the battle area
    auto* mover = obj->AddComponent<GridMover>();
    mover->SettingShip(team, id, type == ShipType::Warden, Point(index, team), true);
    return mover;
}

void BattleSceneDemo::StartBattle() {
    auto* controller = GameController::Instance();
    auto simul = GameSimulData::Instance();
    if (!controller || !simul || !UserData::Instance) {
        engine::Log::Error("battle: the scene needs the turn controller, the battle record and the progress");
        return;
    }
    // The Ref test skips units that were already destroyed elsewhere.
    for (auto& u : _units)
        if (u) engine::Destroy(u->sceneObject());
    _units.clear();
    simul->Init();
    std::vector<GridMover*> attack, defence;
    for (size_t i = 0; i < _attackers.size(); ++i)
        if (auto* m = Field(_attackers[i], 0, int32_t(i))) attack.push_back(m);
    for (size_t i = 0; i < _defenders.size(); ++i)
        if (auto* m = Field(_defenders[i], _defenderTeam, int32_t(i))) defence.push_back(m);
    // Both squads must be non-empty, because their sizes are the divisors in the pairing below.
    if (attack.empty() || defence.empty()) return;
    // The modulo wraps a larger squad around a smaller one: four attackers against three defenders
    // get targets 0, 1, 2, 0.
    for (size_t i = 0; i < attack.size(); ++i) simul->SetAttackerList(attack[i], int32_t(i % defence.size()));
    for (size_t i = 0; i < defence.size(); ++i) simul->SetCounterList(defence[i], int32_t(i % attack.size()));
    for (auto* m : attack) _units.push_back(m);
    for (auto* m : defence) _units.push_back(m);
    ++battles;
    // The controller keeps the callback and this component may be gone when it runs, so the Ref is
    // tested when the battle ends and again after the delay.
    engine::Ref<BattleSceneDemo> self(this);
    controller->onSimulBattleCallback = [self] {
        if (self)
            self->CallLater(self->_restartDelay, [self] {
                if (self) self->StartBattle();
            });
    };
    // While this flag is set, CheckHexaGrid::SelectGridNeed turns map taps away.
    controller->_isMoveShip(true);
    // As a map attack does: the scene opens a second later.
    CallLater(1.0f, [controller = engine::Ref<GameController>(controller)] {
        if (controller) controller->SimulBattleStart();
    });
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BattleSceneDemo) {}
