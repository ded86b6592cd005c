#include "game/world/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/UIBuilding.h"

namespace QXPackage::Vorlane {

int32_t GameController::_gameMode = 0;
bool GameController::_continue = false;
QXAction<GridMover*> GameController::onFocusChange;
float GameController::_camFovStore = 60.0f;

void GameController::set_isMoveShip(bool value) {
    engine::Log::Infof("=====> _isMoveShip : {}", value);
    kkk = value;
}

void GameController::OnEnable() {
    _onShipDestroy += QXListener<GridMover*>(this, &GameController::RemoveUnit);
    _onScoreChange += QXListener<PlayerScores>(this, &GameController::ScoreChange);
    onShipActionChange += QXListener<int32_t, GridMover*>(this, &GameController::ShipActionChange);
}

void GameController::OnDisable() {
    _onShipDestroy -= QXListener<GridMover*>(this, &GameController::RemoveUnit);
    _onScoreChange -= QXListener<PlayerScores>(this, &GameController::ScoreChange);
    onShipActionChange -= QXListener<int32_t, GridMover*>(this, &GameController::ShipActionChange);
}

void GameController::SendEvent(const std::string& eventName) {
    FsmEntity::SendEvent(eventName);
}

std::string GameController::ActiveStateName() {
    if (engine::Fsm* fsm = FsmEntity::currentFsm.get())
        if (const auto* state = fsm->activeState()) return state->name();
    return "";
}

void GameController::RemoveUnit(GridMover* unit) {
    if (auto user = UserData::Instance; user && unit) user->RemoveSpaceUnit(unit, unit->_teamID);
}

void GameController::ScoreChange(PlayerScores scores) {
    if (auto user = UserData::Instance) user->UpdateScore(scores);
}

void GameController::ShipActionChange(int32_t teamID, GridMover* mover) {
    (void)teamID, (void)mover;
    if (GameState::_endGame) CallLater(1.0f, [this] { WaitIsDONE(); });
}

void GameController::WaitIsDONE() {
    engine::Log::Info("------------------ShipActionChange [" + ActiveStateName() + "] ---------------------");
    SendEvent("ISDONE");
}

void GameController::AllUnitInit(int32_t teamID) {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(teamID) : nullptr;
    if (side) {
        auto units = side->_unitList;
        for (auto& unit : units)
            if (unit) unit->ResetAction();
    }
    if (GridMover* warden = FindWardenMover(teamID)) warden->ResetAction();
}

void GameController::AllPlanetInit(int32_t teamID) {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(teamID) : nullptr;
    if (!side) return;
    for (auto& planet : side->_ownedPlanets) {
        if (!planet) continue;
        planet->_useStarLink = false;
        if (planet->_starLink) planet->_starLink->SetColor(planet->_teamID);
    }
}

void GameController::AddWarden(GridMover* mover) {
    if (!mover) return;
    auto& from = mover->_teamID == 0 ? _enemyWarden : _myWarden;
    auto& to = mover->_teamID == 0 ? _myWarden : _enemyWarden;
    auto it = std::find(from.begin(), from.end(), mover);
    if (it != from.end()) from.erase(it);
    to.emplace_back(mover);
}

GridMover* GameController::FindWardenMover(int32_t teamId) const {
    if (teamId <= 0) return _myWarden.empty() ? nullptr : _myWarden.front().get();
    return GetEnemyWarden(teamId);
}

GridMover* GameController::FindWardenMover(int32_t teamId, const SpaceUnitData* data) const {
    const auto& list = teamId == 0 ? _myWarden : _enemyWarden;
    for (auto& w : list)
        if (w && w->GetShipInfo().get() == data) return w.get();
    return nullptr;
}

GridMover* GameController::GetEnemyWarden(int32_t teamID) const {
    for (auto& w : _enemyWarden)
        if (w && w->_teamID == teamID) return w.get();
    return nullptr;
}

GridMover* GameController::FindGridMover(const SpaceUnitData* data) const {
    for (auto& w : _myWarden)
        if (w && w->GetShipInfo().get() == data) return w.get();
    for (auto& w : _enemyWarden)
        if (w && w->GetShipInfo().get() == data) return w.get();
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    if (!game) return nullptr;
    for (auto& side : game->_player) {
        if (!side) continue;
        for (auto& u : side->_unitList)
            if (u && u->GetShipInfo().get() == data) return u.get();
    }
    return nullptr;
}

std::shared_ptr<SpaceUnitData> GameController::GetUnitData(int32_t id) {
    auto user = UserData::Instance;
    return user ? user->GetSpaceShipData(id, _gameMode) : nullptr;
}

std::shared_ptr<GridData> GameController::GetGridInfo(Point pos) {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(pos, _gameMode) : std::make_shared<GridData>(pos);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameController) {
    using C = QXPackage::Vorlane::GameController;
    type.Method("NextUnit", &C::NextUnit);
    type.Method("ReleaseTarget", &C::ReleaseTarget);
    type.Method("ContextEndGameWin", &C::ContextEndGameWin);
    type.Method("ContextEndGameLose", &C::ContextEndGameLose);
    type.Method("ShowReviewTest", &C::ShowReviewTest);
    type.StaticMethod("AIBuilding", &C::AIBuilding);
    type.StaticMethod("AIMoveUnit", &C::AIMoveUnit);
    type.StaticMethod("ReleaseSelectedTarget", &C::ReleaseSelectedTarget);
    type.StaticMethod("CallShipViaStarlink", &C::CallShipViaStarlink);
    type.StaticMethod("EndCampaignStage", &C::EndCampaignStage);
    type.StaticMethod("EndStage", &C::EndStage);
    type.StaticMethod("UserdataClear", &C::UserdataClear);
    type.StaticMethod("ShowReview", &C::ShowReview);
}
