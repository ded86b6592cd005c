/*
 * Carries a game through start, comics and turns as steps that the state machine calls by the
 * names registered at the end. Steps answer with events such as NEXT, SKIP, ENDTURN, REPLAY or
 * GAMEOVER, and a step that owes an answer but sends none leaves the machine waiting. Turns pass
 * by _turnOrder: MyTurn sets it to 0 for the player, NextTurn to 1, and AINextTurn counts on
 * through the opponents. Many steps are static and fetch the live controller, the progress and the
 * pools for themselves, testing each for null. Flagships have their own lists, so resets and
 * lookups visit those as well as the sides' unit lists.
 */
#include "game/world/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AddressableManager.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/Background.h"
#include "game/data/CampaignModel.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameSimulData.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/PrefStandard.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/StageModel.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuToon.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/units/GridMover.h"
#include "game/units/UIBuilding.h"
#include "game/world/AreaPoolManager.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PlanetPoolManager.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Null when there is no progress, so callers test the result before they read turns or sides.
std::shared_ptr<HexaPlayData> Game() {
    auto user = UserData::Instance;
    return user ? user->GetPlayData(GameController::_gameMode) : nullptr;
}

void RequestSave(bool immediately) {
    // MyTurn saves at once; the SaveUserData step takes the other way.
    if (immediately)
        GameCoreState::ImmediatelySaveUserData();
    else
        GameCoreState::SaveUserData();
}

void RequestComic(const engine::AssetReference& ref) {
    // Without a loader in the running scenes the request would wait for ever, and the story with it.
    if (!engine::FindObjectOfType<AddressableManager>()) {
        engine::Log::Warning("GameController: no asset loader for the comic; the story goes on");
        FsmEntity::SendEvent("NEXT");
        return;
    }
    // The load is asynchronous, so the request gets its own shared copy of the reference instead
    // of pointing into the chapter. ShowToon receives the result.
    auto shared = std::make_shared<engine::AssetReference>(ref);
    AddressableManager::GetAssetAsync(shared, AddressableManager::Callback(&GameController::ShowToon));
}

}  // namespace

void GameController::_isMoveShip(bool value) {
    kkk = value;
    engine::Log::Infof("=====> _isMoveShip : {}", value);
}

void GameController::OnEnable() {
    // A listener is identified by object and method. OnDisable builds equal ones to remove these,
    // so the two lists must be changed together.
    _onShipDestroy += QXListener<GridMover*>(this, &GameController::RemoveUnit);
    _onScoreChange += QXListener<PlayerScores>(this, &GameController::ScoreChange);
    onShipActionChange += QXListener<int32_t, GridMover*>(this, &GameController::ShipActionChange);
    // This hook captures the controller itself, so OnDisable has to clear it; a score raised
    // afterwards would otherwise call into a controller that may be gone.
    GameContext::_onScore = [this](const PlayerScores& scores) { _onScoreChange.Raise(scores); };
}

void GameController::OnDestroy() {
    // The flagships of this controller's scene go with it: the lists outlive the
    // scene, and a later game must not find them there.
    engine::Scene* scene = sceneObject()->scene();
    for (auto* list : {&_myWarden, &_enemyWarden})
        std::erase_if(*list, [scene](const engine::Ref<GridMover>& w) {
            // Empty references go as well, so the lists do not gather flagships that were
            // destroyed earlier.
            return !w || w->sceneObject()->scene() == scene;
        });
}

void GameController::OnDisable() {
    _onShipDestroy -= QXListener<GridMover*>(this, &GameController::RemoveUnit);
    _onScoreChange -= QXListener<PlayerScores>(this, &GameController::ScoreChange);
    onShipActionChange -= QXListener<int32_t, GridMover*>(this, &GameController::ShipActionChange);
    GameContext::_onScore = nullptr;
}

// ---------------------------------------------------------------- game start

void GameController::StartGame() {
    if (auto* world = MakeWorldHexa::Instance()) world->HideSnapedArea();
    // The event picks the branch: SKIP leads a continued game to loading its world, NEXT leads a
    // new one to building it.
    if (_continue) {
        engine::Log::Info("LoadWorld!");
        FsmEntity::SendEvent("SKIP");
    } else {
        engine::Log::Info("MakeWorld!");
        FsmEntity::SendEvent("NEXT");
    }
}

void GameController::StartStageGame() {
    StartGame();
}

namespace {

// A build that cannot start still answers the graph, so that it never waits forever.
MakeWorldHexa* WorldOrFail(const char* phase) {
    auto* world = MakeWorldHexa::Instance();
    if (!world) {
        engine::Log::Errorf("GameController.{}: the scene has no world builder", phase);
        FsmEntity::SendEvent("ASYNC_FAIL");
    }
    return world;
}

}  // namespace

void GameController::LoadWorld() {
    // The builder runs asynchronously, so success is not answered here. What this step does
    // answer, through WorldOrFail, is a scene without a builder. The two steps below work the same
    // way.
    if (auto* world = WorldOrFail("LoadWorld")) world->LoadWorldAsync();
}

void GameController::MakeWorld() {
    if (auto* world = WorldOrFail("MakeWorld")) world->MakeStoryWorldAsync();
}

void GameController::MakeStageWorld() {
    if (auto* world = WorldOrFail("MakeStageWorld")) world->MakeStageWorldAsync();
}

void GameController::InitGameStroy() {
    // The story and stage steps differ in name alone; each is registered under its own string
    // below.
    InitGame();
}

void GameController::InitGameStage() {
    InitGame();
}

void GameController::InitGame() {
    // The stored volumes are applied at each game start; without stored options the current ones
    // stay.
    if (auto options = Pref<PrefStandard>::Instance()) {
        Audio::SetVolumeBgm(options->volumeBGM);
        Audio::SetVolumeEff(options->volumeEffect);
    }
    auto state = ModelStable<GameState>::Instance();
    if (state) {
        state->_recentRewardDoubled = false;
        state->InitShipMat();
    }
    // Each pool is optional, since a scene may lack it. InitPool is the thorough reset: the
    // building pool, for one, destroys its objects here, while its ClearAll in ResetGame merely
    // deactivates them.
    if (auto* p = UnitPoolManager::Instance()) p->InitPool();
    if (auto* p = BuildingPoolManager::Instance()) p->InitPool();
    if (auto* p = PlanetPoolManager::Instance()) p->InitPool();
    if (auto* p = PtcPoolManager::Instance()) p->InitPool();
    if (auto* p = WayPoolManager::Instance()) p->InitPool();
    if (auto* p = AreaPoolManager::Instance()) p->InitPool();
    if (auto* p = TrailObjectPoolManager::Instance()) p->InitPool();
    GameState::_endGame = false;
    // Star-link targets are listed as the game's links are built or loaded.
    if (auto* c = Instance()) c->_starLinkList.reset();
    if (state) state->_turnBonus = state->GetTurnBonus();
    if (auto options = Pref<PrefStandard>::Instance()) {
        // Each game starts with the detailed battle scene off: the option is set to 0 first, and
        // the simulation flag derived from it is therefore false.
        options->detailedBattleScene = 0;
        GameSimulData::setIsSimulation(options->detailedBattleScene > 0);
    }
}

void GameController::InitHexaMap() {
    auto* world = MakeWorldHexa::Instance();
    if (!world) return;
    if (auto* mesh = world->_hexaMesh.get()) mesh->Init();
    world->HideSnapedArea();
}

void GameController::ResetGame() {
    // Clears the four pools that hold units, buildings, planets and trails. The effect, way and
    // area pools are left as they are until InitGame.
    if (auto* p = UnitPoolManager::Instance()) p->ClearAll();
    if (auto* p = BuildingPoolManager::Instance()) p->ClearAll();
    if (auto* p = PlanetPoolManager::Instance()) p->ClearAll();
    if (auto* p = TrailObjectPoolManager::Instance()) p->ClearAll();
    GameState::_endGame = false;
}

void GameController::AdjustStoryBackground() {
    auto state = ModelStable<GameState>::Instance();
    auto chapter = state ? CampaignModel::GetCampaign(state->_mapID) : nullptr;
    // A map id without a chapter, or a chapter without a background, leaves the present background
    // in place.
    if (chapter && chapter->_background) chapter->_background->AdjustBackground();
}

void GameController::AdjustStageBackground() {
    auto& rows = ModelList<StageModel>::list;
    auto game = Game();
    // The first stage row supplies the backgrounds, and the play data says which one, so the
    // choice belongs to the game and not to the row.
    if (!rows || rows->empty() || !rows->front() || !game) return;
    if (auto bg = rows->front()->GetBackground(game->_backgroundIndex)) bg->AdjustBackground();
}

// ---------------------------------------------------------------- comics

void GameController::OpenStroy() {
    auto state = ModelStable<GameState>::Instance();
    auto chapter = state ? CampaignModel::GetCampaign(state->_mapID) : nullptr;
    // With a comic to show, the NEXT comes later from the comic menu or from a failure path in
    // ShowToon. With none, this step has to send it itself.
    if (Instance() && chapter && chapter->_openStoryAsset.RuntimeKeyIsValid()) {
        RequestComic(chapter->_openStoryAsset);
        return;
    }
    FsmEntity::SendEvent("NEXT");
}

void GameController::CloseStroy() {
    auto state = ModelStable<GameState>::Instance();
    auto chapter = state ? CampaignModel::GetCampaign(state->_mapID) : nullptr;
    // The closing comic needs a cleared stage; after a defeat the story moves on without it.
    if (GameState::_stageClear && Instance() && chapter && chapter->_closeStoryAsset.RuntimeKeyIsValid()) {
        engine::Log::Info("step ----------- 1 -");
        RequestComic(chapter->_closeStoryAsset);
        return;
    }
    FsmEntity::SendEvent("NEXT");
}

void GameController::ShowToon(engine::LoadedObject toon) {
    // Only a comic menu sends the "NEXT" the graph waits for; anything else
    // (no menu service, a failed load, an object that is no comic) goes on at once.
    auto* menus = MenuManager::Instance();
    // A failed load gives a null pointer, which the cast passes through as null, so it ends in the
    // same branch as an object of the wrong kind.
    auto* object = dynamic_cast<engine::SceneObject*>(toon.get());
    if (!menus || !object || !object->GetComponent<MenuToon>()) {
        engine::Log::Warningf("GameController.ShowToon: no comic to show ({}); the story goes on",
                              !menus    ? "no menu service"
                              : !object ? "nothing loaded"
                                        : object->name());
        FsmEntity::SendEvent("NEXT");
        return;
    }
    // The modal panel is selected for this one menu. The previous panel is restored before the
    // result is checked, so a comic that fails to open does not leave later menus on the wrong
    // panel.
    menus->ChangeMainPanelToModal();
    Menu* opened = menus->OpenMenu<Menu>(object);
    menus->ChangeToPrevUsedPanel();
    // A comic that is missing or inactive cannot send NEXT, so it is sent from here.
    if (!opened || !opened->sceneObject() || !opened->sceneObject()->activeInHierarchy()) {
        engine::Log::Warningf("GameController.ShowToon: the comic '{}' did not open; the story goes on",
                              object->name());
        FsmEntity::SendEvent("NEXT");
    }
}

void GameController::ReleaseToon() {
    auto state = ModelStable<GameState>::Instance();
    auto chapter = state ? CampaignModel::GetCampaign(state->_mapID) : nullptr;
    if (!chapter) return;
    for (const auto* ref : {&chapter->_openStoryAsset, &chapter->_closeStoryAsset}) {
        // A comic that was never loaded has no entry in the loader's table and is skipped, as is a
        // chapter without one.
        if (!ref->RuntimeKeyIsValid() || !AddressableManager::dict.count(ref->AssetGUID())) continue;
        AddressableManager::UnloadAsset(std::make_shared<engine::AssetReference>(*ref));
    }
}

// ---------------------------------------------------------------- turns

void GameController::MyTurn() {
    auto game = Game();
    auto* self = Instance();
    // A kept game was saved right after its turn opened: continuing it resumes
    // that turn, so the turn is not counted, harvested or reset a second time.
    bool resume = _resumeKeptTurn;
    // Cleared as soon as it is read, so just the first turn after loading resumes; the next call
    // counts, harvests and resets as usual.
    _resumeKeptTurn = false;
    if (resume) engine::Log::Info("MyTurn: the kept turn resumes");
    if (game && !resume) game->_turn.SetValue(game->_turn.Value() + 1);
    if (self) self->_turnOrder = 0;
    if (!resume)
        if (auto user = UserData::Instance) user->HarvestResources(_gameMode);
    if (self && !resume) {
        self->AllUnitInit(0);
        self->AllPlanetInit(0);
    }
    // CheckFirstShip fills in the mover through the reference, and the focus event goes out if it
    // reports one. This and the dialog below also happen on a resumed turn.
    GridMover* mover = nullptr;
    if (auto user = UserData::Instance; user && user->CheckFirstShip(mover, _gameMode))
        onFocusChange.Raise(mover);
    // The dialog is a notice: the step goes on to save and send NEXT without waiting for its
    // button, and also when the menu cannot be opened.
    if (auto* menus = MenuManager::Instance()) {
        if (auto* modal = menus->OpenMenu<ModalNormal>("modalNewTurn")) {
            ModalContents contents;
            contents.message = Localization::Get("yourTurn");
            contents.yesCaption = Localization::Get("ok");
            modal->Init(contents);
        }
    }
    // Saved after the count, harvest and resets, because a resumed turn skips them; a save taken
    // earlier would lose them for good.
    RequestSave(true);
    FsmEntity::SendEvent("NEXT");
}

void GameController::NextTurn() {
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
    ReleaseTarget();
    if (auto* world = MakeWorldHexa::Instance()) world->HideSnapedArea();
    auto game = Game();
    // Side 0 is the player. Its listed units go into defence mode as the turn is handed over.
    if (game && !game->_player.empty() && game->_player[0])
        for (auto& unit : game->_player[0]->_unitList)
            if (unit) unit->EnableDefenseMode();
    // Side 1 is the first opponent; AINextTurn counts on from here.
    _turnOrder = 1;
    // The limit is checked when the player ends a turn, before the opponents act. With a limit of
    // 30, ending turn 29 goes on to them, while ending turn 30 loses the game and they do not play
    // again.
    if (game && game->_turn.Value() < game->_maxTurn) {
        FsmEntity::SendEvent("ENDTURN");
        return;
    }
    GameState::_stageClear = false;
    GameState::_endGame = true;
    FsmEntity::SendEvent("GAMEOVER");
}

void GameController::AINextTurn() {
    auto* self = Instance();
    auto game = Game();
    if (!self) {
        engine::Log::Error("GameController.AINextTurn: the scene has no turn controller");
        return;
    }
    self->_turnOrder += 1;
    // REPLAY runs the opponents' steps for the next side, NEXT leaves them. With three sides,
    // going from 1 to 2 replays and going from 2 to 3 is done.
    if (game && self->_turnOrder < int32_t(game->_player.size()))
        FsmEntity::SendEvent("REPLAY");
    else
        FsmEntity::SendEvent("NEXT");
}

void GameController::SaveUserData() {
    engine::Log::Info("------save--------!!!!!!!!!!!");
    RequestSave(false);
}

void GameController::AllUnitInit(int32_t teamID) {
    auto game = Game();
    // The team is checked against both ends before it is used as an index, and a side's entry may
    // be null.
    if (game && teamID >= 0 && teamID < int32_t(game->_player.size()) && game->_player[size_t(teamID)])
        for (auto& unit : game->_player[size_t(teamID)]->_unitList)
            if (unit) unit->ResetAction();
    // Flagships are reset apart from the unit list. The reference found may be empty, in which
    // case there is nothing to reset.
    GridMover* warden = nullptr;
    if (teamID <= 0) {
        if (!_myWarden.empty()) warden = _myWarden.front().get();
    } else {
        warden = GetEnemyWarden(teamID);
    }
    if (warden) warden->ResetAction();
}

void GameController::AllPlanetInit(int32_t teamID) {
    auto game = Game();
    if (!game || teamID < 0 || teamID >= int32_t(game->_player.size()) || !game->_player[size_t(teamID)])
        return;
    for (auto& planet : game->_player[size_t(teamID)]->_ownedPlanets) {
        if (!planet) continue;
        // Gives the planet its star link back for the new turn and repaints the link in the team's
        // colour. A planet without a link just has the flag cleared.
        planet->_useStarLink = false;
        if (auto* link = planet->_starLink.get()) link->SetColor(planet->_teamID);
    }
}

// ---------------------------------------------------------------- flagships

void GameController::AddWarden(GridMover* mover) {
    if (!mover) return;
    // The mover's team must be set before this call, since it decides the list. The ship is taken
    // out of the opposite list first, so a flagship that changed sides is not found under both.
    auto& from = mover->_teamID == 0 ? _enemyWarden : _myWarden;
    auto& to = mover->_teamID == 0 ? _myWarden : _enemyWarden;
    auto it = std::find(from.begin(), from.end(), mover);
    if (it != from.end()) from.erase(it);
    to.emplace_back(mover);
}

GridMover* GameController::FindWardenMover(int32_t teamId) const {
    if (teamId == 0) {
        // Skips references whose ship is gone, so the result is the first flagship still alive.
        for (auto& w : _myWarden)
            if (w) return w.get();
        return nullptr;
    }
    return GetEnemyWarden(teamId);
}

GridMover* GameController::FindWardenMover(int32_t teamId, const SpaceUnitData* data) const {
    // Compares the data by address, so a copy with equal values does not match.
    for (auto& w : teamId == 0 ? _myWarden : _enemyWarden)
        if (w && w->GetShipInfo().get() == data) return w.get();
    return nullptr;
}

GridMover* GameController::GetEnemyWarden(int32_t teamID) const {
    // The opponents share one list, and the team number tells them apart.
    for (auto& w : _enemyWarden)
        if (w && w->_teamID == teamID) return w.get();
    return nullptr;
}

GridMover* GameController::GetEnemyWarden() const {
    // Means the side whose turn it is. In the player's turn the order is 0, which no opponent's
    // flagship carries, so the result is null.
    return GetEnemyWarden(_turnOrder);
}

GridMover* GameController::FindGridMover(const SpaceUnitData* data) const {
    // Without this test a unit that has no ship data would match a null argument.
    if (!data) return nullptr;
    // Flagships are searched before the sides' unit lists, and the first match ends the search.
    for (auto* list : {&_myWarden, &_enemyWarden})
        for (auto& w : *list)
            if (w && w->GetShipInfo().get() == data) return w.get();
    if (auto game = Game())
        for (auto& side : game->_player)
            if (side)
                for (auto& unit : side->_unitList)
                    if (unit && unit->GetShipInfo().get() == data) return unit.get();
    return nullptr;
}

std::shared_ptr<SpaceUnitData> GameController::GetUnitData(int32_t id) {
    auto user = UserData::Instance;
    return user ? user->GetSpaceShipData(id, _gameMode) : nullptr;
}

std::shared_ptr<GridData> GameController::GetGridInfo(Point pos) {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(pos, _gameMode) : nullptr;
}

// ---------------------------------------------------------------- listeners

void GameController::RemoveUnit(GridMover* unit) {
    if (auto user = UserData::Instance; user && unit) user->RemoveSpaceUnit(unit, unit->_teamID);
}

void GameController::ScoreChange(PlayerScores scores) {
    if (auto user = UserData::Instance) user->UpdateScore(scores);
}

void GameController::ShipActionChange(int32_t teamID, GridMover* mover) {
    (void)teamID, (void)mover;
    // Ship actions matter to this listener once the game has ended. The event then goes out a
    // second later; until then the call does nothing.
    if (GameState::_endGame)
        CallLater(
            1.0f, [this] { WaitIsDONE(); }, false);
}

void GameController::WaitIsDONE() {
    // The state name serves the log alone; ISDONE is sent whatever state is active, and also when
    // there is none.
    std::string state = FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
    engine::Log::Infof("------------------ShipActionChange [{}] ---------------------", state);
    FsmEntity::SendEvent("ISDONE");
}

}  // namespace QXPackage::Vorlane

// The strings are the names these steps are called by at run time, so they must keep matching
// their callers, odd spellings such as InitGameStroy included. Entries added with StaticMethod run
// without an object, which is why those steps look up Instance() and test it; entries added with
// Method need a live controller.
ENGINE_REFLECT(QXPackage::Vorlane::GameController) {
    type.StaticMethod("SkipSimulation", &QXPackage::Vorlane::GameController::SkipSimulation);
    type.StaticMethod("CamCapture", &QXPackage::Vorlane::GameController::CamCapture);
    type.StaticMethod("SkipSimulation2", &QXPackage::Vorlane::GameController::SkipSimulation2);
    using GC = QXPackage::Vorlane::GameController;
    type.StaticMethod("StartGame", &GC::StartGame);
    type.StaticMethod("StartStageGame", &GC::StartStageGame);
    type.StaticMethod("LoadWorld", &GC::LoadWorld);
    type.StaticMethod("MakeWorld", &GC::MakeWorld);
    type.StaticMethod("MakeStageWorld", &GC::MakeStageWorld);
    type.StaticMethod("InitGameStroy", &GC::InitGameStroy);
    type.StaticMethod("InitGameStage", &GC::InitGameStage);
    type.StaticMethod("InitHexaMap", &GC::InitHexaMap);
    type.StaticMethod("ResetGame", &GC::ResetGame);
    type.StaticMethod("AdjustStoryBackground", &GC::AdjustStoryBackground);
    type.StaticMethod("AdjustStageBackground", &GC::AdjustStageBackground);
    type.StaticMethod("OpenStroy", &GC::OpenStroy);
    type.StaticMethod("CloseStroy", &GC::CloseStroy);
    type.StaticMethod("ReleaseToon", &GC::ReleaseToon);
    type.StaticMethod("MyTurn", &GC::MyTurn);
    type.Method("NextTurn", &GC::NextTurn);
    type.StaticMethod("AIBuilding", &GC::AIBuilding);
    type.StaticMethod("AIMoveUnit", &GC::AIMoveUnit);
    type.StaticMethod("AINextTurn", &GC::AINextTurn);
    type.StaticMethod("SaveUserData", &GC::SaveUserData);
    type.StaticMethod("ReleaseSelectedTarget", &GC::ReleaseSelectedTarget);
    type.StaticMethod("CallShipViaStarlink", &GC::CallShipViaStarlink);
    type.StaticMethod("EndCampaignStage", &GC::EndCampaignStage);
    type.StaticMethod("EndStage", &GC::EndStage);
    type.StaticMethod("UserdataClear", &GC::UserdataClear);
    type.StaticMethod("ShowReview", &GC::ShowReview);
    type.Method("ShowReviewTest", &GC::ShowReviewTest);
    type.Method("NextUnit", &GC::NextUnit);
    type.StaticMethod("GameMode", &GC::GameMode);
    type.Method("ContextEndGameWin", &GC::ContextEndGameWin);
    type.Method("ContextEndGameLose", &GC::ContextEndGameLose);
    type.StaticMethod("DisableCamera", &GC::DisableCamera);
    type.StaticMethod("EnableCamera", &GC::EnableCamera);
    type.StaticMethod("DisableCameraObj", &GC::DisableCameraObj);
    type.StaticMethod("EnableCameraObj", &GC::EnableCameraObj);
    type.StaticMethod("CamFieldIntroEvent", &GC::CamFieldIntroEvent);
    type.StaticMethod("CamBattleIntroEvent", &GC::CamBattleIntroEvent);
    type.StaticMethod("CamStoreFov", &GC::CamStoreFov);
    type.StaticMethod("SetRenderSettingMainUI", &GC::SetRenderSettingMainUI);
    type.StaticMethod("SetRenderSettingShopUI", &GC::SetRenderSettingShopUI);
    type.StaticMethod("SetRenderSettingCampaignUI", &GC::SetRenderSettingCampaignUI);
    type.StaticMethod("SetRenderSettingStageUI", &GC::SetRenderSettingStageUI);
    type.StaticMethod("CamRestoreFov", &GC::CamRestoreFov);
    type.StaticMethod("SwitchCamPinchTargetToMainCam", &GC::SwitchCamPinchTargetToMainCam);
    type.StaticMethod("SwitchCamPinchTargetToBattleCam", &GC::SwitchCamPinchTargetToBattleCam);
    type.StaticMethod("ShowUnitTrailUI", &GC::ShowUnitTrailUI);
    type.StaticMethod("ForceShowUnitTrailUI", &GC::ForceShowUnitTrailUI);
    type.StaticMethod("HideUnitTrailUI", &GC::HideUnitTrailUI);
}
