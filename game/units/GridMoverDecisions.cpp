// An opponent unit's own decision when its side's scheduler starts it: the
// actions of its task's ship order, tried in order, and the claims it leaves on
// planet cells so that its team's other units choose differently.
#include "engine/core/Log.h"
#include "game/data/EnumText.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/BuildOrderManager.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

void GridMover::MovePositon() {
    auto d = GetShipInfo();
    engine::Log::Infof("MovePositon = {}", d ? EnumText(d->ShipAction()) : std::string("None"));
    CommAction();
}

// Every path through here either starts an action or calls EndAction(), apart from the warden's,
// which hands over to ScanAndAttack().
void GridMover::CommAction() {
    auto d = GetShipInfo();
    auto* w = MakeWorldHexa::Instance();
    if (!d || !w) {
        EndAction();
        return;
    }
    // A warden never reaches the ship orders or the claims below.
    if (d->_type == ShipType::Warden) {
        _state = kIdle;
        ScanAndAttack();
        return;
    }
    ShipActionType action = d->ShipAction();
    // The claim from the last move is dropped before a step can set a new one; clearing it
    // afterwards could wipe a fresh claim on the same cell. The comparison with this spares a
    // claim that another unit has since put there.
    if (_isMoveAction) {
        auto previous = w->GetGridInfo(_targetGrid);
        if (action == ShipActionType::Exploration && previous->_conquerUnit.get() == this)
            previous->_conquerUnit = nullptr;
        if (action == ShipActionType::Defense && previous->_safeguardUnit.get() == this)
            previous->_safeguardUnit = nullptr;
    }
    if (auto manager = BuildOrderManager::Instance()) {
        if (const ShipOrder* order = manager->GetShipAction(action)) {
            // The first step that returns true ends the decision. With Defense before Combat, a
            // target already guarded makes DefenseAction() return false, and the unit marches on
            // the warden instead.
            for (const ShipCommDetail& step : order->_orders)
                if (ActionSwitch(step._category)) return;
        }
    }
    // Reached without a manager, without an order for this action, or after its steps have all
    // refused; combat is then tried whatever the task is.
    engine::Log::Warning("---- 플레이 하지 못함 버그!!~!");
    // Nothing to do: the unit's action ends now, so that its side's next unit
    // starts at once rather than after the scheduler's time-out.
    if (!CombatAction()) {
        _state = kIdle;
        EndAction();
    }
}

// A category without a case returns false, so CommAction() goes on to the next step.
bool GridMover::ActionSwitch(ShipActionType type) {
    switch (type) {
        case ShipActionType::Defense:
            return DefenseAction();
        case ShipActionType::Combat:
            return CombatAction();
        case ShipActionType::Exploration:
            return ExplorationAction();
        default:
            return false;
    }
}

// Heads for the cell of the first entry in _myWarden. It sets no claim, so several units may
// choose the same goal.
bool GridMover::CombatAction() {
    auto* c = GameController::Instance();
    auto* w = MakeWorldHexa::Instance();
    GridMover* warden = c && !c->_myWarden.empty() ? c->_myWarden.front().get() : nullptr;
    if (!w || !warden) {
        engine::Log::Warning("전투 액션 : 버그!");
        return false;
    }
    Point goal = warden->_currentGrid;
    GridMover* there = w->GetGridInfo(goal)->_unitInfo.get();
    if (!there) {
        engine::Log::Warning("전투 액션 : 버그!");
        return false;
    }
    engine::Log::Infof("전투하자{} : {}", goal.ToString(), there->sceneObject()->name());
    MovePositon(goal, false);
    return true;
}

bool GridMover::DefenseAction() {
    auto* w = MakeWorldHexa::Instance();
    auto user = UserData::Instance;
    if (!w || !user) return false;
    auto here = w->GetGridInfo(_currentGrid);
    // Already on a planet cell of its own team, the unit targets the cell it stands on and leaves
    // no claim.
    if (here->CheckInPlanet() && here->_teamID == _teamID) {
        MovePositon(_currentGrid, false);
        return true;
    }
    Point target;
    if (!user->GetGridMyPlanet(*this, target)) return false;
    auto cell = w->GetGridInfo(target);
    // Only an occupant whose own task is Defense turns this unit away.
    if (GridMover* guard = cell->_unitInfo.get()) {
        auto gd = guard->GetShipInfo();
        if (gd && gd->ShipAction() == ShipActionType::Defense) {
            engine::Log::Warningf(" {} -보호중[{}]~!", target.ToString(), guard->sceneObject()->name());
            return false;
        }
    }
    engine::Log::Infof("보호하자 {}->{}", _currentGrid.ToString(), target.ToString());
    // The claim and _isMoveAction go together: the flag makes the next CommAction() look for a
    // claim to release.
    cell->_safeguardUnit = this;
    _isMoveAction = true;
    // A jump is considered only when the target lies on a different planet from the present cell.
    // The link is marked used only once a landing point was found, so an attempt without one
    // leaves it available. The move to target follows in either case.
    if (here->_planetID != cell->_planetID) {
        auto planet = user->GetPlanetData(cell->_planetID);
        Point link;
        if (planet && planet->_teamID == _teamID && planet->HasStarlink() && !planet->_useStarLink &&
            planet->GetPointStarLink(link)) {
            if (auto* c = GameController::Instance()) {
                auto points = c->GetPointsFromStarlink(link);
                if (!points.empty()) {
                    engine::Log::Infof("워프({}) : {}->{}", planet->_saveID, _currentGrid.ToString(),
                                       link.ToString());
                    Teleport(points.front());
                    planet->SetUseStarLink(true);
                }
            }
        }
    }
    engine::Log::Infof(" - 최종 이동 : {}->{}", _currentGrid.ToString(), target.ToString());
    MovePositon(target, false);
    return true;
}

bool GridMover::ExplorationAction() {
    auto* w = MakeWorldHexa::Instance();
    auto user = UserData::Instance;
    if (!w || !user) return false;
    auto here = w->GetGridInfo(_currentGrid);
    // Returning true without a move counts as a step taken, so the order's later steps are not
    // tried.
    if (IsAction()) {
        engine::Log::Infof("점령완료!!! {}", here->_planetObj ? here->_planetObj->sceneObject()->name() : "");
        return true;
    }
    Point goal;
    // The unit stays on its own team's planet cell only while no unit has a safeguard claim there;
    // otherwise it looks for another planet.
    if (here->CheckInPlanet() && here->_teamID == _teamID && !here->_safeguardUnit) {
        goal = _currentGrid;
    } else {
        if (!user->GetGridOtherPlanet(*this, goal)) return false;
        auto cell = w->GetGridInfo(goal);
        // This test comes before the claim is written, so a rejected goal is left unmarked.
        if (!cell->CheckInPlanet() && !cell->_planetObj) {
            engine::Log::Warning("점령 액션 : 버그!");
            return false;
        }
        engine::Log::Infof("점령하자{} : {}", goal.ToString(),
                           cell->_planetObj ? cell->_planetObj->sceneObject()->name() : "");
        cell->_conquerUnit = this;
        _isMoveAction = true;
    }
    MovePositon(goal, false);
    return true;
}

}  // namespace QXPackage::Vorlane
