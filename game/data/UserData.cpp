// The saved progress: construction, the start-up defaults, the service stores,
// the mode pairs and the attendance record. The hangar, the map records and the
// economy are in UserDataHangar.cpp, UserDataMap.cpp and UserDataEconomy.cpp.
#include "game/data/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/RegisterRecord.h"
#include "framework/DayPass.h"
#include "framework/Flag.h"
#include "framework/ModelList.h"
#include "framework/Utility.h"
#include "framework/Wallet.h"
#include "framework/ui/RewardAdHandler.h"
#include "game/data/GameContext.h"
#include "game/data/ModuleModel.h"

namespace QXPackage::Vorlane {

// Stays null until a record is assigned to it; Init does not do that, and Tech::IsLearned checks
// for null.
std::shared_ptr<UserData> UserData::Instance;

UserData::UserData() : _wallet(std::make_shared<WalletData>()) {}

void UserData::EnsureAttendance(engine::NetArray<bool>& row, bool firstDayPresent) {
    // A row that is already long enough is left untouched, and a shorter one keeps the days it
    // has.
    if (row.size() >= size_t(kAttendanceDays)) return;
    // Has to be read before the resize, after which the row is no longer empty. Only a row that
    // did not exist gets its first day marked.
    const bool created = row.empty();
    row.resize(size_t(kAttendanceDays), false);
    if (created && firstDayPresent) row[0] = true;
}

// Prepares a new or loaded record for play: defaults for a fresh one, repairs for an older one,
// then the services and starting equipment. The object must already be owned by a shared_ptr,
// because shared_from_this is used below, so this cannot run from the constructor.
void UserData::Init() {
    engine::Log::Info("-------------------UserData-Init--------------");
    // A first login date of 0 marks a record that was never initialised. The date set below keeps
    // this block from running again on later loads.
    if (_firstLoginDate == 0) {
        // -1 means nothing is cleared yet; index 0 already beats it in the std::max of NextStroy.
        _clearedCampaignIndex = -1;
        _clearedStageIndex = -1;
        _firstLoginDate = Utility::ToOADate(Utility::GetOnlyDateAt(Utility::Now()));
        _attRewardGetFlag.assign(size_t(kAttendanceDays), false);
        _attRewardFlag.assign(size_t(kAttendanceDays), false);
        _attRewardFlag[0] = true;
    }
    // An older file may lack the attendance rows or the wallet.
    EnsureAttendance(_attRewardGetFlag, false);
    EnsureAttendance(_attRewardFlag, true);
    // Comes before the Wallet service is created, since the store accessors dereference _wallet
    // without a check.
    if (!_wallet) _wallet = std::make_shared<WalletData>();

    auto self = shared_from_this();
    // The wallet, flag and day pass services all work on this same record through its interfaces,
    // so what they change through it lands in the saved data.
    Wallet::Instance = std::make_shared<Wallet>(std::static_pointer_cast<IWallet>(self));
    Flag::Instance = std::make_shared<Flag>(std::static_pointer_cast<IFlag>(self));
    DayPass::Init(std::static_pointer_cast<IDayPass>(self));
    RewardAdHandler::Initialize();

    // Only an empty hangar gets the starting designs, so a loaded one is kept as it is.
    if (_spaceUnitAll.empty()) {
        for (ShipType type :
             {ShipType::Observer, ShipType::WardenKiller, ShipType::Patrol, ShipType::Patrol2,
              ShipType::Fighter, ShipType::Fighter2, ShipType::Cruiser, ShipType::Cruiser2, ShipType::Warden})
            AddSpaceUnitData(type, 1);
    }
    // Checked apart from the hangar, so a record that has designs but no equipment still receives
    // the default set.
    if (_equipmentDict.empty()) {
        for (ShipType type : {ShipType::Warden, ShipType::Observer, ShipType::WardenKiller, ShipType::Patrol,
                              ShipType::Patrol2, ShipType::Fighter, ShipType::Fighter2, ShipType::Cruiser,
                              ShipType::Cruiser2, ShipType::Warden})
            EquippedSpaceship(type, 1);
    }
    // Runs on every Init, not just the first, so a module that becomes free later also reaches
    // existing records.
    InitModule();
    if (!_playData) _playData = std::make_shared<HexaPlayData>("story");
    if (!_playStageData) _playStageData = std::make_shared<HexaPlayData>("stage");
    // Clears the story game's unit lists and owned planets on every start. It follows the creation
    // of _playData, without which it would return early; the stage game is not touched.
    InitPlayerData(0);
}

void UserData::InitModule() {
    auto& rows = ModelList<ModuleModel>::list;
    // Without a module table nothing is granted, so the table has to be loaded before Init.
    if (!rows) return;
    for (const auto& row : *rows) {
        if (row->_cost._type != CostType::Free) continue;
        // Skips ids already present, because Init repeats this for a record that holds them from
        // an earlier run.
        if (std::find(_modulePurchased.begin(), _modulePurchased.end(), row->id) == _modulePurchased.end())
            _modulePurchased.push_back(row->id);
    }
}

void UserData::InitPlayerData(int32_t mode) {
    auto game = GetPlayData(mode);
    if (!game) return;
    // The player entries themselves stay; only their units and planets are emptied.
    for (auto& side : game->_player) {
        if (!side) continue;
        side->_unitList.clear();
        side->_ownedPlanets.clear();
    }
}

// ---------------------------------------------------------------- stores

ObservableDouble& UserData::Point() {
    // Returns a reference into the wallet, so a caller's write changes the stored balance
    // directly.
    return _wallet->_coin;
}
ObservableDouble& UserData::CashPoint() {
    return _wallet->_gem;
}
ObservableDouble& UserData::Mileage() {
    return _wallet->_mileage;
}
std::vector<FlagEntity>& UserData::FlagArray() {
    return _flag;
}
ObservableDouble& UserData::RecentDate() {
    return _recentDate;
}

// ---------------------------------------------------------------- mode pairs

std::shared_ptr<HexaPlayData> UserData::GetPlayData() const {
    return GetPlayData(GameContext::_gameMode);
}

std::shared_ptr<HexaPlayData> UserData::GetPlayData(int32_t mode) const {
    // Mode 0 is the story game and any other value selects the stage game. The dictionary getters
    // below split the same way, so play data and map records of one mode stay paired.
    return mode == 0 ? _playData : _playStageData;
}

engine::Dictionary<UserData::MapPoint, std::shared_ptr<GridData>>& UserData::GetGridDataDic() {
    return GetGridDataDic(GameContext::_gameMode);
}

engine::Dictionary<UserData::MapPoint, std::shared_ptr<GridData>>& UserData::GetGridDataDic(int32_t mode) {
    return mode == 0 ? _pointInfo : _stagePointInfo;
}

engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>>& UserData::GetSpaceUnitDataDic(int32_t mode) {
    return mode == 0 ? _unitGridDic : _unitStageDic;
}

engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& UserData::GetPlanetDataDic(int32_t mode) {
    return mode == 0 ? _planetDic : _planetStageDic;
}

bool UserData::HasSavedPlayData(int32_t mode) const {
    if (mode == 1) return _writeStage;
    if (mode == 0) return _writeStroy;
    // Stricter than GetPlayData: a mode other than 0 or 1 has no save, although GetPlayData would
    // hand out the stage game for it.
    return false;
}

int32_t UserData::GetSavedStageIndex(int32_t mode) const {
    // Needs both the written flag and the data, since Init creates play data even when nothing was
    // saved; otherwise the result is -1.
    if (mode == 0 && _writeStroy && _playData) return _playData->_stageIndex;
    if (mode == 1 && _writeStage && _playStageData) return _playStageData->_stageIndex;
    return -1;
}

void UserData::NextStroy() {
    // Must come before the increment, or the next campaign would count as cleared. Replaying an
    // old one does not lower the record: cleared 4 and playing 2 stays at 4, and the current index
    // becomes 3.
    _clearedCampaignIndex = std::max(_clearedCampaignIndex, _recentPlayingCampaignIndex);
    ++_recentPlayingCampaignIndex;
}

void UserData::NextStage() {
    ++_recentStageIndex;
}

std::shared_ptr<UserState> UserData::Team(int32_t teamID, int32_t mode) const {
    auto game = GetPlayData(mode);
    // The team id is the index into _player, so ids outside it give null; an entry in range may be
    // null too.
    if (!game || teamID < 0 || teamID >= int32_t(game->_player.size())) return nullptr;
    return game->_player[size_t(teamID)];
}

// ---------------------------------------------------------------- attendance

namespace {

bool InRange(const engine::NetArray<bool>& row, int day) {
    return day >= 0 && size_t(day) < row.size();
}

}  // namespace

bool UserData::GetAttRewardFlag(int day) const {
    // The range test comes first and stops the indexing, so a day outside the record reads as not
    // present.
    return InRange(_attRewardFlag, day) && _attRewardFlag[size_t(day)];
}

void UserData::SetAttRewardFlag(int day, bool present) {
    // Writing never grows the row; its length is set by Init and EnsureAttendance, and other days
    // are only logged.
    if (!InRange(_attRewardFlag, day)) {
        engine::Log::Warning("attendance day " + std::to_string(day) +
                             " is outside the record; nothing kept");
        return;
    }
    _attRewardFlag[size_t(day)] = present;
}

bool UserData::GetAttRewardGetFlag(int day) const {
    return InRange(_attRewardGetFlag, day) && _attRewardGetFlag[size_t(day)];
}

void UserData::SetAttRewardGetFlag(int day, bool taken) {
    if (!InRange(_attRewardGetFlag, day)) {
        engine::Log::Warning("attendance reward day " + std::to_string(day) +
                             " is outside the record; nothing kept");
        return;
    }
    _attRewardGetFlag[size_t(day)] = taken;
}

int UserData::GetDaysSinceFirstLogin() const {
    try {
        return Utility::GetDayDifferent(_firstLoginDate, Utility::ToOADate(Utility::Now()));
    } catch (const std::exception& e) {
        // A failing date conversion is logged and reported as 0 days, so callers cannot tell it
        // from a true difference of 0.
        engine::Log::Error(std::string("the first-login date does not read: ") + e.what());
        return 0;
    }
}

// ---------------------------------------------------------------- debug

void UserData::UpdateDebugShipInspector() {
    // Rebuilt from scratch each time, so designs added to the hangar later do not appear until the
    // next call.
    _debugShipInspector.clear();
    for (auto& [id, design] : _spaceUnitAll) _debugShipInspector.push_back(design);
}

ENGINE_REGISTER_RECORD(UserData);

}  // namespace QXPackage::Vorlane
