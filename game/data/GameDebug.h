// The developer's inspector of a running game: it mirrors what the player last
// selected and which opponent unit is moving, and carries commands that reveal
// the map and list the unit and planet records. No game code starts a command.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ModelStable.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/Point.h"
#include "game/data/SpaceUnitData.h"

namespace QXPackage::Vorlane {

class GridMover;

class GameDebug : public ModelStable<GameDebug> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameDebug";

    // Keeps the unit and planet info panels shown even when their target is hidden.
    bool _showUIInfo = false;
    engine::Ref<GridMover> _selectMover;
    std::shared_ptr<SpaceUnitData> _selectUnitData;
    std::shared_ptr<GridData> _selectPoint;
    std::shared_ptr<PlanetData> _selectPlanetData;
    engine::Ref<GridMover> _currentMover;
    std::shared_ptr<SpaceUnitData> _currentData;
    std::shared_ptr<GridData> _currentGrid;
    std::vector<std::shared_ptr<SpaceUnitData>> _unitStoryList, _unitStageList;
    std::vector<std::shared_ptr<PlanetData>> _planetStoryList, _planetStageList;

    // "[Show Ship Info]", "[Show Planet Info]", "[Show All Grid]".
    void ShowShipInfo();
    void ShowPlanetInfo();
    void ShowAllGrid();
    // The cell last pointed at, in the current game.
    void SetGridInfo(Point grid);

    template <class V>
    void Fields(V& v) {
        v("_showUIInfo", _showUIInfo);
    }
};

}  // namespace QXPackage::Vorlane
