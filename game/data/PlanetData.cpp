/*
 * Runs a planet's economy and growth: experience becomes levels, levels raise production and unit
 * cap, and each level brings a choice of bonuses. DoWaitAddExp leads through AddExp to LevelUp,
 * which updates the numbers first and then either applies a bonus itself for teams above 0 or
 * announces the level for team 0. Bonuses go through ApplyLevelUp, which also records those that
 * may be taken once. Changes reach the label, the owner's income and the owner's unit cap through
 * small helpers that do nothing when their target is missing.
 */
#include "game/data/PlanetData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "game/data/BuildingModel.h"
#include "game/data/EnumText.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/PlanetLevel.h"
#include "game/data/PlanetModel.h"
#include "game/data/PrefGame.h"
#include "game/data/Rows.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/screens/battle/UIPlanetInfo.h"
#include "game/units/GridMover.h"
#include "game/units/TerritoryExtendEffect.h"
#include "game/units/UIBuilding.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"

namespace QXPackage::Vorlane {

// The starting tuning value serves both as the first experience threshold and as the unit cap. A
// team of -1 means no owner.
PlanetData::PlanetData(GridType gridType, int32_t typeNo, Point grid, int32_t modelNumber)
    : _type(gridType), _grid(grid), _typeNo(typeNo), _teamID(-1), _resourcePerTurn(kBaseProduction) {
    auto tuning = Pref<PrefGame>::Instance();
    int32_t startingXP = tuning ? tuning->_startingXP : 0;
    _maxExp = startingXP;
    _maxUnit = startingXP;
    _defBoost = 1.0f;
    _atkBoost = 1.0f;
    // -1 asks for a random look. count() finds the row through _type and _typeNo, so both must be
    // set before this call.
    _modelNo = modelNumber == -1 ? engine::Random::Shared().Range(0, count()) : modelNumber;
}

UIPlanetInfo* PlanetData::PlanetInfo() const {
    return _planetInfo.get();
}

bool PlanetData::HasStarlink() const {
    return bool(_starLink);
}

std::shared_ptr<PlanetModel> PlanetData::Model() const {
    return PlanetModel::GetPlanet(_type, _typeNo);
}

std::string PlanetData::Name() const {
    auto row = Model();
    return row ? row->GetName() : "";
}

std::string PlanetData::Desc() const {
    auto row = Model();
    return row ? row->GetDesc() : "";
}

// Number of looks the row offers, or 0 without a row.
int32_t PlanetData::count() const {
    auto row = Model();
    return row ? int32_t(row->_template.size()) : 0;
}

std::shared_ptr<engine::Sprite> PlanetData::Icon() const {
    auto row = Model();
    return row ? row->GetIcon(_modelNo) : nullptr;
}

std::string PlanetData::Template() const {
    auto row = Model();
    return row ? row->GetTemplate(_modelNo) : "";
}

// Redraws at once, so a newly attached label does not wait for the next change.
void PlanetData::SetUIInfo(UIPlanetInfo* label) {
    _planetInfo = label;
    RefreshLabel();
}

void PlanetData::AddBuilding(BuildingType type) {
    auto row = BuildingModel::GetBuilding(type);
    if (!row) {
        engine::Log::Errorf("PlanetData.AddBuilding: no building row for {}", EnumText(type));
        return;
    }
    AddAdvResource(row->_addAdvResource);
    if (row->_onlyOneBuild) _onlyOneBuildList.push_back(type);
}

// Raises the change event even for an amount of 0.
void PlanetData::AddAdvResource(int32_t amount) {
    _advResourcePerTurn += amount;
    RaisePlanetChange();
}

// The label and income are refreshed after AddExp returns, so they show the state after any
// level-ups.
void PlanetData::DoWaitAddExp(int32_t exp) {
    AddExp(exp);
    RefreshLabel();
    if (_teamID == 0) RefreshPlayerIncome();
}

// Carries surplus experience over several levels. Without Ice_b2, a threshold of 3, 2 stored and 5
// gained make 7: one level-up leaves 4, which meets the new threshold of 4, so a second follows
// and 0 remains.
void PlanetData::AddExp(int32_t exp) {
    for (;;) {
        // Ice_b2 adds one more on every pass.
        int32_t e = _currentExp + exp + (Tech::IsLearned(TechType::Ice_b2, _teamID) ? 1 : 0);
        _currentExp = e;
        // Kept before LevelUp, which raises _maxExp; the surplus must be measured against the old
        // threshold.
        int32_t needed = _maxExp;
        if (e < needed) return;
        LevelUp();
        exp = e - needed;
        if (exp <= 0) return;
    }
}

void PlanetData::LevelUp() {
    Audio::PlayOneShot("levelUp");
    _level += 1;
    _maxExp += 1;
    _maxUnit += 1;
    _currentExp = 0;
    // Rebuilt from its parts rather than increased, so the formula must stay the same as in
    // ProductionBoost.
    _resourcePerTurn = _bonusResource + 10 * _level + kBaseProduction;
    if (auto* particles = PtcPoolManager::Instance()) particles->LevelUP(_grid);

    auto tuning = Pref<PrefGame>::Instance();
    if (_type == GridType::PlanetWarden) {
        // The ship standing on a warden planet is promoted with it, up to the tuning's limit.
        auto unit = UnitOnPlanet();
        int32_t maxPromotion = tuning ? tuning->_shipMaxPromotionLevel : 0;
        if (unit && unit->_upgrade < maxPromotion) unit->LevelUp(1);
    }
    RaisePlanetChange();

    // Teams above 0 take the first option without being asked. The offer is drawn after _level has
    // risen, so options tied to the new level are in it. An unowned planet gets no bonus.
    if (_teamID > 0) {
        auto offer = GetRandomOptions();
        if (!offer.empty() && offer.front()) ApplyLevelUp(*offer.front());
    } else if (_teamID == 0) {
        // Stored before the event is sent, so that a handler can tell which planet rose. Locking
        // the weak pointer gives null, not an exception, if no shared pointer owns this planet.
        GameState::_planetUp = weak_from_this().lock();
        FsmEntity::SendEvent("LEVELUP");
        RefreshPlayerIncome();
    }
    // The cap grew by 1 above, so the owner's total has to be worked out again.
    UpdateOwnerUnitCap();
    RaiseScore(PlayerScores(_teamID, ScoreType::Econmy, _grid, tuning ? tuning->_ecoCastle : 0));
}

// Narrows the level-up table to what this planet may get and returns a short offer. Fixed
// exclusions come first, then options due at exactly this level, then random picks if fewer than
// two are offered.
std::vector<std::shared_ptr<PlanetLevel>> PlanetData::GetRandomOptions() {
    auto& random = engine::Random::Shared();
    std::vector<std::shared_ptr<PlanetLevel>> pool;
    for (const auto& row : AllRows<PlanetLevel>()) {
        // The rolled strength is written into the row itself, from which ApplyLevelUp later reads
        // it; another call can roll it anew.
        if (row->_type == PlanetLVType::ProductionBoost)
            row->_addRatio = random.Range(1, 4);
        else if (row->_type == PlanetLVType::UnitCapIncrease)
            row->_addRatio = random.Range(1, 3);
        pool.push_back(row);
    }
    engine::Log::Infof("plvList(초기) : {}", pool.size());

    auto removeType = [&pool](PlanetLVType type) {
        pool.erase(
            std::remove_if(pool.begin(), pool.end(), [type](const auto& r) { return r->_type == type; }),
            pool.end());
    };
    for (PlanetLVType taken : _onlyOneLevelList) {
        removeType(taken);
        engine::Log::Infof("plvList(1회성)[{}] : ({}) : {}", _teamID, EnumText(taken), pool.size());
    }
    if (_type != GridType::PlanetWarden) removeType(PlanetLVType::WardenMobilization);
    auto user = UserData::Instance;
    if (!user || !user->CanProduceUnit(_teamID, GameContext::_gameMode))
        removeType(PlanetLVType::RandomProduction);

    // Options unlocked exactly at this level are always offered (in reverse table order).
    std::vector<std::shared_ptr<PlanetLevel>> offer;
    // Runs backwards so that erasing an entry does not shift those still to be visited. Rows with
    // a higher limit are dropped, and those with a lower one stay in the pool for the random
    // picks.
    for (size_t i = pool.size(); i-- > 0;) {
        int32_t limit = pool[i]->_LevelLimit;
        if (limit > _level) {
            pool.erase(pool.begin() + std::ptrdiff_t(i));
        } else if (limit == _level) {
            offer.push_back(pool[i]);
            pool.erase(pool.begin() + std::ptrdiff_t(i));
        }
    }
    // Fills the offer to two: with one option due, one is drawn; with none, two; with three due,
    // none. Each pick leaves the pool, so it cannot come twice, and a small pool may give fewer.
    for (int added = 0; offer.size() <= 1 && !pool.empty() && added < 2; ++added) {
        size_t pick = size_t(random.Range(0, int(pool.size())));
        offer.push_back(pool[pick]);
        pool.erase(pool.begin() + std::ptrdiff_t(pick));
    }
    return offer;
}

// Recording comes after the effect, and AddPlanetLVType ignores types that may be repeated.
void PlanetData::ApplyLevelUp(const PlanetLevel& row) {
    switch (row._type) {
        case PlanetLVType::Expansion:
            Expansion();
            break;
        case PlanetLVType::RandomProduction:
            RandomProduction();
            break;
        case PlanetLVType::ProductionBoost:
            ProductionBoost(row._addRatio);
            break;
        case PlanetLVType::UnitCapIncrease:
            UnitCapIncrease(row._addRatio);
            break;
        case PlanetLVType::WardenMobilization:
            WardenMobilization();
            break;
        case PlanetLVType::DefenseBoost:
            DefenseBoost();
            break;
        case PlanetLVType::AttackBoost:
            AttackBoost();
            break;
        default:
            break;
    }
    AddPlanetLVType(row._type);
}

void PlanetData::AddPlanetLVType(PlanetLVType type) {
    auto row = FindRow<PlanetLevel>(PlanetLevel::MakeId(type));
    if (!row || !row->_OneTimeLimit) return;
    engine::Log::Infof("++++++++++++ AddPlanetLVType[{}] : {}", _teamID, EnumText(type));
    // Keeps the list free of duplicates; GetRandomOptions removes the types in it from later
    // offers.
    if (std::find(_onlyOneLevelList.begin(), _onlyOneLevelList.end(), type) == _onlyOneLevelList.end())
        _onlyOneLevelList.push_back(type);
    for (PlanetLVType taken : _onlyOneLevelList)
        engine::Log::Infof("_onlyOneLevelList : ({})", EnumText(taken));
}

void PlanetData::Expansion() {
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    if (!user || !world) {
        engine::Log::Error("PlanetData.Expansion: no game to grow the territory in");
        return;
    }
    auto state = ModelStable<GameState>::Instance();
    // -1 means that no tile colour is known; the territory still grows, but nothing is repainted.
    int32_t tile = -1;
    if (state && _teamID >= 0 && _teamID < int32_t(state->_teamColorIndex.size()))
        tile = state->_teamColorIndex[size_t(_teamID)] + 8;
    else
        engine::Log::Errorf("PlanetData.Expansion: no team colour for team {}", _teamID);

    std::vector<Point> gained;
    // A copy of the region as it was at the start. Gained cells are not searched in turn, so one
    // call extends the region by a single step.
    const std::vector<Point> region = _orbitalRegion;
    for (const Point& cell : region) {
        for (const Point& n : world->SearchArea(cell)) {
            // Points off the map never become territory, even where a look-up has
            // already made them a record.
            if (!world->IsOnMap(n)) continue;
            if (std::find(region.begin(), region.end(), n) != region.end()) continue;
            auto grid = user->GetGridInfo(n);
            // Skips owned cells and those in a planet. For an owning team this also stops a cell
            // reached from two sides from being added twice, since the first visit sets its team.
            if (grid->_teamID >= 0 || grid->CheckInPlanet()) continue;
            grid->_teamID = _teamID;
            grid->_planetID = _saveID;
            gained.push_back(n);
            // Team 0 sees its gains at once; for another team a cell is repainted only if it is
            // already explored, so hidden growth stays hidden.
            if (tile >= 0 && (_teamID == 0 || grid->_explorationType != GridData::kUnexplored))
                world->SetGridMeshType(n, tile);
        }
    }
    _orbitalRegion.insert(_orbitalRegion.end(), gained.begin(), gained.end());
    if (user->GetGridInfo(_grid)->_explorationType != GridData::kUnexplored) {
        if (auto* effect = TerritoryExtendEffect::Instance())
            effect->Init(world->GetPointFromMat(_grid), 1, 2, 2, _teamID, 0.75f);
    }
}

void PlanetData::RandomProduction() {
    if (auto* world = MakeWorldHexa::Instance()) world->MakeRandomUnit(_grid, _teamID);
}

// Bonuses add up: ratios 2 and then 3 make 50, and at level 2 production is the base plus 70.
void PlanetData::ProductionBoost(int32_t ratio) {
    _bonusResource += 10 * ratio;
    engine::Log::Infof("생산 보너스 : +{}", _bonusResource);
    _resourcePerTurn = _bonusResource + 10 * _level + kBaseProduction;
    RaisePlanetChange();
    RefreshLabel();
    if (_teamID == 0) RefreshPlayerIncome();
}

// Passes the change on to the owner's total, which is kept apart from the planet.
void PlanetData::UnitCapIncrease(int32_t ratio) {
    _maxUnit += ratio;
    UpdateOwnerUnitCap();
}

void PlanetData::WardenMobilization() {
    if (_type != GridType::PlanetWarden) return;
    if (auto unit = UnitOnPlanet()) unit->_isDeploy = true;
}

void PlanetData::DefenseBoost() {
    engine::Log::Info("행성 방어 업!");
    // Set, not multiplied, so a repeat leaves the factor at 1.5.
    _defBoost = 1.5f;
    ApplyPlanetBoost();
}

void PlanetData::AttackBoost() {
    engine::Log::Info("행성 공격 업!");
    _atkBoost = 1.2f;
    ApplyPlanetBoost();
}

// Reaches the ships of the planet's own team that stand on it or in its region at this moment;
// other teams' ships there are passed over.
void PlanetData::ApplyPlanetBoost() {
    auto user = UserData::Instance;
    if (!user) return;
    auto boost = [&](const Point& cell) {
        auto* unit = user->GetGridInfo(cell)->_unitInfo.get();
        if (!unit || unit->_teamID != _teamID) return;
        if (auto record = unit->GetShipInfo()) record->ApplyPlanetBoost(this);
    };
    boost(_grid);
    for (const Point& cell : _orbitalRegion) boost(cell);
}

void PlanetData::SetStarLink(UIBuilding* building) {
    _starLink = building;
}

// The return value tells whether there is a link; without one, cell is reset to zero rather than
// left as it was.
bool PlanetData::GetPointStarLink(Point& cell) const {
    if (auto* building = _starLink.get()) {
        cell = building->_grid;
        return true;
    }
    cell = Point::zero;
    return false;
}

// The flag is kept even when there is no building to recolour. Releasing the link gives the
// building its team colour back.
void PlanetData::SetUseStarLink(bool used) {
    _useStarLink = used;
    if (auto* building = _starLink.get()) {
        if (used)
            building->SetColorUse();
        else
            building->SetColor(_teamID);
    }
}

// Without a running game there is nobody to notify, so the event is dropped.
void PlanetData::RaisePlanetChange() {
    auto user = UserData::Instance;
    if (!user) return;
    if (auto game = user->GetPlayData()) game->_onPlanetChange.Raise(_teamID, this);
}

void PlanetData::RefreshLabel() {
    if (auto* label = _planetInfo.get()) label->UpdateUI(*this);
}

void PlanetData::RefreshPlayerIncome() {
    auto user = UserData::Instance;
    if (!user) return;
    if (auto game = user->GetPlayData()) game->UpdateResourcePerTurn();
}

// The side recomputes its cap itself; an unowned planet has no side and is skipped.
void PlanetData::UpdateOwnerUnitCap() {
    auto user = UserData::Instance;
    if (!user || _teamID < 0) return;
    auto game = user->GetPlayData();
    if (!game) return;
    if (auto side = game->GetTeam(_teamID)) side->UpdateMaxUnit();
}

// Returns the ship on the planet's own cell whichever team it belongs to, or null when the cell is
// empty.
std::shared_ptr<SpaceUnitData> PlanetData::UnitOnPlanet() const {
    auto user = UserData::Instance;
    if (!user) return nullptr;
    auto* unit = user->GetGridInfo(_grid)->_unitInfo.get();
    return unit ? unit->GetShipInfo() : nullptr;
}

}  // namespace QXPackage::Vorlane
