// Squad battles: the attacker and the attacked unit each bring the units of
// their side standing near them; the attackers strike first, each at a defender
// within its range; after a short pause every surviving defender strikes back.
// A battle opens with "S_BATTLE" and always closes with "BACK".
#include <exception>

#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "game/data/GridData.h"
#include "game/data/SpaceUnitData.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Gives 0 for a null unit or one without ship info, so the range lookups below can call it without
// checking first.
int32_t RangeOf(GridMover* unit) {
    auto d = unit ? unit->GetShipInfo() : nullptr;
    return d ? d->Range() : 0;
}

// Decides how long the battle waits. A unit counts as busy until it returns to kIdle, and one that
// is gone, dead or inactive counts as finished, so it cannot hold up the wait loops.
bool Striking(GridMover* unit) {
    return unit && unit->_isAlive && unit->sceneObject()->activeSelf() && unit->_state != GridMover::kIdle;
}

void LevelUp(Point p) {
    if (auto* pool = PtcPoolManager::Instance()) pool->LevelUP(p);
}

}  // namespace

// Sets the busy flag and tells the listeners before the routine starts; DoSquadAttack undoes both
// at its end.
void GameController::SquadAttack(GridMover* attacker, GridMover* defensor, std::function<void()> callback) {
    _isMoveShip(true);
    onBattleChange.Raise(true);
    StartRoutine(DoSquadAttack(attacker, defensor, std::move(callback)));
}

engine::Routine GameController::DoSquadAttack(engine::Ref<GridMover> attacker,
                                              engine::Ref<GridMover> defensor,
                                              std::function<void()> callback) {
    std::vector<GridMover*> attackList;
    std::vector<GridMover*> defensList;
    auto* w = MakeWorldHexa::Instance();
    bool opened = false;
    // An exception in the opening strikes leaves opened false, which skips the waits and the
    // counterstrike but still reaches the closing steps, so the busy flag is not left on.
    try {
        SendEvent("S_BATTLE");
        if (attacker && defensor && w) {
            attackList = attacker->GetSquadUnit();
            defensList = defensor->GetSquadUnit();
            // Drops squad members whose own range finds no match with the opposing lead. Walking
            // backwards keeps an erase from shifting entries still to be checked: with 3 units, i
            // takes 2, then 1. Entry 0 is never tested, so the lead stays whatever its range.
            for (size_t i = attackList.size(); i-- > 1;)
                if (!w->FindAlliedShipsNearby(attackList[i]->_currentGrid, defensList[0],
                                              RangeOf(attackList[i])))
                    attackList.erase(attackList.begin() + std::ptrdiff_t(i));
            for (size_t i = defensList.size(); i-- > 1;)
                if (!w->FindAlliedShipsNearby(defensList[i]->_currentGrid, attackList[0],
                                              RangeOf(defensList[i])))
                    defensList.erase(defensList.begin() + std::ptrdiff_t(i));
            engine::Log::Infof("attackList.Count : {}, defensList.Count : {}", attackList.size(),
                               defensList.size());
            // The leads fight without a range check. Both lists must hold at least one unit here,
            // as entry 0 is read directly.
            attackList[0]->SquadAttack(defensList[0]);
            LevelUp(attackList[0]->_currentGrid);
            for (size_t i = 1; i < attackList.size(); ++i) {
                GridMover* a = attackList[i];
                engine::Log::Infof("attackList[{}] : {}", i, a->_currentGrid.ToString());
                int32_t index = 0;
                if (w->FindAlliedShipsNearby(a->_currentGrid, defensList, RangeOf(a), index))
                    a->SquadAttack(defensList[size_t(index)]);
                else
                    a->SquadAttack(defensList[0]);
                LevelUp(a->_currentGrid);
            }
            opened = true;
        }
    } catch (const std::exception& e) {
        engine::Log::Errorf("squad battle: {}", e.what());
    }
    if (opened) {
        // Units are kept by handle: a unit removed while the battle runs is not waited for.
        std::vector<engine::Ref<GridMover>> attackers(attackList.begin(), attackList.end());
        std::vector<engine::Ref<GridMover>> defenders(defensList.begin(), defensList.end());
        auto anyStriking = [](const std::vector<engine::Ref<GridMover>>& list) {
            for (auto& u : list)
                if (Striking(u.get())) return true;
            return false;
        };
        while (anyStriking(attackers)) co_await engine::NextFrame();
        co_await engine::WaitSeconds(0.5);
        engine::Log::Info("---------방어자 턴 ------------");
        // Raw pointers are taken only after the waits, and the loop below never suspends, so none
        // is held across a frame in which a unit could vanish.
        std::vector<GridMover*> liveAttackers;
        for (auto& a : attackers) liveAttackers.push_back(a.get());
        for (auto& d : defenders) {
            GridMover* unit = d.get();
            if (!unit || !unit->sceneObject()->activeSelf() || !unit->_isAlive) continue;
            int32_t index = 0;
            // Unlike the attackers, a defender has no fallback to the opposing lead: without a
            // match in range it gets NoAttack.
            if (w && w->FindAlliedShipsNearby(unit->_currentGrid, liveAttackers, RangeOf(unit), index)) {
                unit->SquadDefAttack(liveAttackers[size_t(index)]);
                LevelUp(unit->_currentGrid);
            } else {
                unit->NoAttack();
            }
        }
        while (anyStriking(defenders)) co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    // Reached even when no battle opened. The busy flag is cleared before the callback, so code
    // run from there sees it off, and the scene graph gets its event only after the callback and
    // listeners have finished.
    _isMoveShip(false);
    if (callback) callback();
    onBattleChange.Raise(false);
    SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
