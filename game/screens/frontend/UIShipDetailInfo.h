// The stats panel of a ship: icon, name and a stats line. A game's unit modal
// fills it from the unit's record; the hangar's design views come later.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class SpaceUnitData;

class UIShipDetailInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipDetailInfo";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tStat;
    std::shared_ptr<SpaceUnitData> _inGameData;

    // A unit of the game in progress, shown for its team.
    void Init(std::shared_ptr<SpaceUnitData> inGameData, int32_t teamId);

    // The stats line of a unit: attack, defence, move and range.
    static std::string StatText(const SpaceUnitData& data);

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tStat", _tStat);
    }
};

}  // namespace QXPackage::Vorlane
