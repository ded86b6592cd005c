// The player's whole saved progress: balances, named flags, the attendance
// record, dates, the owned ship designs and their assignment to ship types, the
// owned modules, the campaign and stage progress, the e-mail address, today's
// rewarded-ad gems, and the two games in progress (story for mode 0, stage for
// any other mode), each with its cells, units, planets, id counters and design
// snapshot. The whole graph is the body of the save file "userData".
//
// It is also the store under the wallet, the flags and the day pass; Init binds
// those services to it. An operation without a mode reads the current game mode
// (GameController::_gameMode) when it is called. The record belongs to the main
// thread; a background save serialises it there before its worker starts.
//
// Members an older file lacks read as null, 0, false or empty, and Init fills
// them: an empty collection counts as absent, as the file format cannot tell an
// empty one from a missing one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/NetArray.h"
#include "framework/FlagEntity.h"
#include "framework/IDayPass.h"
#include "framework/IFlag.h"
#include "framework/IWallet.h"
#include "framework/ObservableDouble.h"
#include "framework/QXAction.h"
#include "game/data/DateFlag.h"
#include "game/data/GameEnums.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/ModuleData.h"
#include "game/data/PartData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlayerScores.h"
#include "game/data/Point.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "game/data/WalletData.h"

namespace QXPackage::Vorlane {

class GridMover;
class ShipModel;

class UserData : public IWallet,
                 public IFlag,
                 public IDayPass,
                 public std::enable_shared_from_this<UserData> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UserData";
    // The hex cell address; inside this class Point() is the coin balance.
    using MapPoint = QXPackage::Vorlane::Point;
    // Days of the attendance record.
    static constexpr int kAttendanceDays = 14;

    // The live record.
    static std::shared_ptr<UserData> Instance;

    std::shared_ptr<WalletData> _wallet;
    engine::NetArray<FlagEntity> _flag;
    engine::NetArray<bool> _attRewardGetFlag;
    engine::NetArray<bool> _attRewardFlag;
    std::vector<DateFlag> _dateFlag;
    QXAction<std::string> _onDateFlagChange;  // not saved; never raised
    double _saveTime = 0;
    ObservableDouble _recentDate;
    double _firstLoginDate = 0;
    engine::Dictionary<ShipType, std::string> _equipmentDict;
    engine::Dictionary<std::string, std::shared_ptr<UnitData>> _spaceUnitAll;
    std::vector<std::string> _modulePurchased;
    std::vector<std::shared_ptr<ModuleData>> _moduleAll;
    std::vector<std::shared_ptr<PartData>> _unitPartAll;
    int32_t _recentPlayingCampaignIndex = 0;
    int32_t _clearedCampaignIndex = 0;
    int32_t _recentStageIndex = 0;
    int32_t _clearedStageIndex = 0;
    std::string _email;
    engine::Dictionary<MapPoint, std::shared_ptr<GridData>> _pointInfo;
    bool _writeStroy = false;
    engine::Dictionary<MapPoint, std::shared_ptr<GridData>> _stagePointInfo;
    bool _writeStage = false;
    engine::Dictionary<ShipType, std::shared_ptr<UnitData>> _equipmentStroy;
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>> _unitGridDic;
    int32_t _unitID = 0;
    engine::Dictionary<ShipType, std::shared_ptr<UnitData>> _equipmentStage;
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>> _unitStageDic;
    int32_t _unitStageID = 0;
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>> _planetDic;
    int32_t _planetID = 0;
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>> _planetStageDic;
    int32_t _planetStageID = 0;
    std::shared_ptr<HexaPlayData> _playData;
    std::shared_ptr<HexaPlayData> _playStageData;
    std::vector<std::shared_ptr<UnitData>> _debugShipInspector;
    int32_t _rewardAdsGemCount = 0;

    // Creates the wallet and the empty dated-flag list; nothing else.
    UserData();

    // ---- start-up (saved progress) ----
    // First-run defaults, absent members, the services bound to this record, the
    // story players' run-time lists. Safe to run again.
    void Init();
    void InitModule();
    void InitPlayerData(int32_t mode);

    // ---- stores of the framework services ----
    ObservableDouble& Point() override;
    ObservableDouble& CashPoint() override;
    ObservableDouble& Mileage() override;
    std::vector<FlagEntity>& FlagArray() override;
    ObservableDouble& RecentDate() override;

    // ---- mode pairs ----
    std::shared_ptr<HexaPlayData> GetPlayData() const;
    std::shared_ptr<HexaPlayData> GetPlayData(int32_t mode) const;
    engine::Dictionary<MapPoint, std::shared_ptr<GridData>>& GetGridDataDic();
    engine::Dictionary<MapPoint, std::shared_ptr<GridData>>& GetGridDataDic(int32_t mode);
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>>& GetSpaceUnitDataDic(int32_t mode);
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& GetPlanetDataDic(int32_t mode);
    // Mode 0 or 1 only; any other mode has no kept game.
    bool HasSavedPlayData(int32_t mode) const;
    int32_t GetSavedStageIndex(int32_t mode) const;
    void NextStroy();
    void NextStage();

    // ---- attendance (always inside the 14 days) ----
    bool GetAttRewardFlag(int day) const;
    void SetAttRewardFlag(int day, bool present);
    bool GetAttRewardGetFlag(int day) const;
    void SetAttRewardGetFlag(int day, bool taken);
    // Whole days from the first login to today.
    int GetDaysSinceFirstLogin() const;

    // ---- hangar ----
    void AddSpaceUnitData(ShipType type, int32_t no);
    bool BuyShip(const std::string& id);
    bool BuyShip(ShipType type, int32_t no);
    bool IsPurchasedShip(const std::string& shipId) const;
    bool CheckUnitData(const std::string& id, std::shared_ptr<UnitData>& unitData) const;
    std::shared_ptr<UnitData> GetSpaceship(const std::string& shipID) const;
    std::shared_ptr<UnitData> GetSpaceship(ShipType type, int32_t no) const;
    std::vector<std::shared_ptr<UnitData>> GetSpaceshipListByType(ShipType shipType) const;
    bool EquippedSpaceship(const std::string& shipID);
    bool EquippedSpaceship(ShipType type, int32_t no);
    bool EquippedSpaceship(const UnitData& unitData);
    std::shared_ptr<UnitData> GetEquippedSpaceship(ShipType shipType) const;
    bool IsEquippedShip(const std::string& shipId) const;
    std::vector<std::string> GetOwnedShipList(int sortType = 0) const;
    std::vector<std::string> GetPurchasableShipList(int sortType = 0) const;
    std::vector<std::string> GetInappShipList(int sortType = 0) const;
    std::vector<std::shared_ptr<ShipModel>> GetShipModelListByType(ShipType shipType) const;
    bool IsPurchasedModule(const std::string& moduleId) const;

    // ---- map records of a game in progress ----
    // The cell at pos; a position never stored gets a new record, which is stored.
    std::shared_ptr<GridData> GetGridInfo(MapPoint pos);
    std::shared_ptr<GridData> GetGridInfo(MapPoint pos, int32_t mode);
    void SetGridInfo(MapPoint pos, std::shared_ptr<GridData> data);
    void SetGridInfo(MapPoint pos, int32_t mode, std::shared_ptr<GridData> data);
    void SetGridInfo(MapPoint pos, int32_t index, int32_t mode);
    std::shared_ptr<SpaceUnitData> CreateSpaceShipData(ShipType type, int32_t teamID, int32_t mode);
    std::shared_ptr<SpaceUnitData> GetSpaceShipData(int32_t shipID);
    std::shared_ptr<SpaceUnitData> GetSpaceShipData(int32_t shipID, int32_t mode);
    void RemoveSpaceUnit(GridMover* mover, int32_t teamID);
    std::shared_ptr<PlanetData> CreatePlanetData(GridType type, MapPoint grid);
    std::shared_ptr<PlanetData> CreatePlanetData(GridType type, MapPoint grid, int32_t mode);
    int32_t AddPlanetData(const std::shared_ptr<PlanetData>& data, int32_t mode);
    std::shared_ptr<PlanetData> GetPlanetData(int32_t id);
    std::shared_ptr<PlanetData> GetPlanetData(int32_t id, int32_t mode);
    std::shared_ptr<PlanetData> GetPlanetData(const GridData& grid, int32_t mode);
    void AddPlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID);
    void RemovePlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID);
    // The design number an opponent builds for the type (1 for the player or when unset).
    int32_t GetEquippedEnemyShip(ShipType type, int32_t teamID, int32_t mode);
    std::shared_ptr<HexaPlayData> NewPlayData(const std::string& id);
    void UserdataClear(int32_t mode);
    void InitGridInfo(int32_t mode);
    void SettingEquipment();
    // The design serving the type in the current game's snapshot.
    std::shared_ptr<UnitData> GetEquipment(ShipType type);
    std::vector<std::string> GetEquippedShipList();
    bool CheckFirstShip(GridMover*& mover, int32_t mode);
    void UpdateGridInfo(int32_t mode);
    bool GetGridMyPlanet(const GridMover& mover, MapPoint& grid);
    bool GetGridOtherPlanet(const GridMover& mover, MapPoint& grid);
    bool GetGridOtherUnit(const GridMover& mover, MapPoint& grid);
    bool FindNearestMyPlanet(const GridMover& mover, MapPoint& grid);
    bool FindNearestPlanet(const engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& planetDic,
                           const GridMover& mover, MapPoint& grid);
    bool FindNearestUnit(const GridMover& mover, MapPoint& grid);

    // ---- economy of a game in progress ----
    void HarvestResources(int32_t mode);
    void UpdateResourcePerTurn(int32_t mode);
    int32_t GetResourcePerTurn(int32_t& advResPerTurn, int32_t mode);
    bool IsPurchasable(int32_t teamID, int32_t star, int32_t gas, std::shared_ptr<UserState>& playerData,
                       int32_t mode);
    bool IsPurchasable(int32_t teamID, int32_t star, int32_t gas, int32_t mode);
    bool ValidateAndConsume(int32_t teamID, int32_t star, int32_t gas);
    bool ValidateAndConsume(int32_t teamID, int32_t star, int32_t gas, int32_t mode);
    bool BuyBuilding(BuildingType type, int32_t teamID, int32_t mode);
    bool BuyShipInGame(ShipType type, int32_t teamID, int32_t mode);
    bool ConsumeCost(const ShipModel& shipModel) const;
    bool IsLearned(TechType tech, int32_t teamID);
    bool IsLearned(TechType tech, int32_t teamID, int32_t mode);
    bool IsExistProdPointForTechLearn(TechType techType, int32_t teamId);
    bool IsExistProdPointForTechLearn(TechType techType, int32_t teamId, int32_t mode);
    bool BuyTech(TechType data, int32_t teamID);
    bool BuyTech(TechType data, int32_t teamID, int32_t mode);
    bool BuyTechAll(TechType data, int32_t teamID);
    bool BuyTechAll(TechType data, int32_t teamID, int32_t mode);
    int32_t GetAvailableTechCount(int32_t teamID, int32_t mode);
    void AddDisposalCost(ShipType type, int32_t teamID, int32_t mode);
    int32_t GetDisposalStar(ShipType type, int32_t teamID);
    int32_t GetDisposalGas(ShipType type, int32_t teamID);
    // That team has fewer units than its cap.
    bool CanProduceUnit(int32_t teamID, int32_t mode);
    int32_t GetUnitActionable(int32_t mode);
    std::vector<std::string> GetMakeSpaceship(int32_t teamID, int32_t mode);
    void UpdateScore(const PlayerScores& scores);

    // ---- debug ----
    void UpdateDebugShipInspector();

    template <class V>
    void Fields(V& v) {
        v("_wallet", _wallet);
        v("_flag", _flag);
        v("_attRewardGetFlag", _attRewardGetFlag);
        v("_attRewardFlag", _attRewardFlag);
        v("_dateFlag", _dateFlag);
        v("_saveTime", _saveTime);
        v("_recentDate", _recentDate);
        v("_firstLoginDate", _firstLoginDate);
        v("_equipmentDict", _equipmentDict);
        v("_spaceUnitAll", _spaceUnitAll);
        v("_modulePurchased", _modulePurchased);
        v("_moduleAll", _moduleAll);
        v("_unitPartAll", _unitPartAll);
        v("_recentPlayingCampaignIndex", _recentPlayingCampaignIndex);
        v("_clearedCampaignIndex", _clearedCampaignIndex);
        v("_recentStageIndex", _recentStageIndex);
        v("_clearedStageIndex", _clearedStageIndex);
        v("_email", _email);
        v("_pointInfo", _pointInfo);
        v("_writeStroy", _writeStroy);
        v("_stagePointInfo", _stagePointInfo);
        v("_writeStage", _writeStage);
        v("_equipmentStroy", _equipmentStroy);
        v("_unitGridDic", _unitGridDic);
        v("_unitID", _unitID);
        v("_equipmentStage", _equipmentStage);
        v("_unitStageDic", _unitStageDic);
        v("_unitStageID", _unitStageID);
        v("_planetDic", _planetDic);
        v("_planetID", _planetID);
        v("_planetStageDic", _planetStageDic);
        v("_planetStageID", _planetStageID);
        v("_playData", _playData);
        v("_playStageData", _playStageData);
        v("_debugShipInspector", _debugShipInspector);
        v("_rewardAdsGemCount", _rewardAdsGemCount);
    }

private:
    std::shared_ptr<UserState> Team(int32_t teamID, int32_t mode) const;
    // Pads an attendance row to its 14 days (the first day present when asked).
    static void EnsureAttendance(engine::NetArray<bool>& row, bool firstDayPresent);
    // Tells the player of a failed tech purchase.
    static void WarnPlayer(const std::string& key);
    // The best candidate so far: replaced when it is at distance 0 or farther.
    static void Consider(MapPoint from, MapPoint candidate, float& best, MapPoint& grid, bool& found);
};

}  // namespace QXPackage::Vorlane
