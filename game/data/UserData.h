// The player's whole saved progress. So far only the game-in-progress members
// and look-ups that the game records use are here: the two games (story for
// mode 0, stage for any other mode) with their cells, units, planets and design
// snapshots, the owned module kinds, and the tech and capacity tests. The rest of
// the record (wallet, flags, dates, designs, progress, saving) joins it later.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "game/data/GameEnums.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlayerScores.h"
#include "game/data/Point.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"

namespace QXPackage::Vorlane {

class GridMover;

class UserData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UserData";

    // The live record.
    static std::shared_ptr<UserData> Instance;

    std::vector<std::string> _modulePurchased;
    engine::Dictionary<Point, std::shared_ptr<GridData>> _pointInfo;
    engine::Dictionary<Point, std::shared_ptr<GridData>> _stagePointInfo;
    engine::Dictionary<ShipType, std::shared_ptr<UnitData>> _equipmentStroy;
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>> _unitGridDic;
    engine::Dictionary<ShipType, std::shared_ptr<UnitData>> _equipmentStage;
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>> _unitStageDic;
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>> _planetDic;
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>> _planetStageDic;
    std::shared_ptr<HexaPlayData> _playData;
    std::shared_ptr<HexaPlayData> _playStageData;

    // Without a mode the current game mode is used.
    std::shared_ptr<HexaPlayData> GetPlayData() const;
    std::shared_ptr<HexaPlayData> GetPlayData(int32_t mode) const;
    engine::Dictionary<Point, std::shared_ptr<GridData>>& GetGridDataDic();
    engine::Dictionary<Point, std::shared_ptr<GridData>>& GetGridDataDic(int32_t mode);
    engine::Dictionary<int32_t, std::shared_ptr<SpaceUnitData>>& GetSpaceUnitDataDic(int32_t mode);
    engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& GetPlanetDataDic(int32_t mode);

    // The cell at pos; a position never stored gets an off-map record, which is stored.
    std::shared_ptr<GridData> GetGridInfo(Point pos);
    std::shared_ptr<GridData> GetGridInfo(Point pos, int32_t mode);
    std::shared_ptr<PlanetData> GetPlanetData(int32_t id);
    std::shared_ptr<PlanetData> GetPlanetData(int32_t id, int32_t mode);
    std::shared_ptr<SpaceUnitData> GetSpaceShipData(int32_t shipID);
    std::shared_ptr<SpaceUnitData> GetSpaceShipData(int32_t shipID, int32_t mode);

    // Whether that team of the game learned the tech (None always counts).
    bool IsLearned(TechType tech, int32_t teamID);
    bool IsLearned(TechType tech, int32_t teamID, int32_t mode);
    // That team has fewer units than its cap.
    bool CanProduceUnit(int32_t teamID, int32_t mode);
    // The design number an opponent builds for the type (1 for the player or when unset).
    int32_t GetEquippedEnemyShip(ShipType type, int32_t teamID, int32_t mode);
    // The design serving the type in the current game's snapshot.
    std::shared_ptr<UnitData> GetEquipment(ShipType type);


    // ---- Game-in-progress operations the hex world calls. Least versions until
    // ---- the saved progress is filled in; that work replaces this block.
    bool _writeStroy = false;
    bool _writeStage = false;
    int32_t _recentPlayingCampaignIndex = 0;
    int32_t _recentStageIndex = 0;
    int32_t _unitIdCount = 0;
    int32_t _planetIdCount = 0;
    int32_t _unitStageIdCount = 0;
    int32_t _planetStageIdCount = 0;

    void InitGridInfo(int32_t mode);
    void InitPlayerData(int32_t mode);
    std::shared_ptr<HexaPlayData> NewPlayData(const std::string& id);
    void SetGridInfo(Point pos, std::shared_ptr<GridData> data);
    std::shared_ptr<PlanetData> CreatePlanetData(GridType type, Point pos);
    std::shared_ptr<SpaceUnitData> CreateSpaceShipData(ShipType type, int32_t teamID, int32_t mode);
    void AddPlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID);
    void RemovePlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID);
    void RemoveSpaceUnit(GridMover* mover, int32_t teamID);
    void HarvestResources(int32_t mode);
    bool CheckFirstShip(GridMover*& mover, int32_t mode);
    void UpdateScore(const PlayerScores& scores);
    void SettingEquipment();
    // ---- end of the least versions

private:
    std::shared_ptr<UserState> Team(int32_t teamID, int32_t mode) const;
};

}  // namespace QXPackage::Vorlane
