// A card of the assignment tab: one ship type, the design assigned to it with
// its stats, and a button that opens the type's design choice.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class UnitData;

class UIShipTypeAssigned : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipTypeAssigned";

    ShipType _type = ShipType::None;
    engine::Ref<engine::Image> _iType;
    engine::Ref<engine::Text> _tTypeName;
    engine::Ref<engine::Text> _tWeaponTypeName;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tStat;
    bool _useSimpleStat = false;
    std::shared_ptr<UnitData> _data;

    // The card's stats line of a design, one-line or full.
    static std::string StatText(const UnitData& data, bool simple);

    void OnEnable() override;
    void Init(std::shared_ptr<UnitData> data);
    void UpdateUI();
    void UpdateTypeUI();
    void OnButtonReplace();

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_iType", _iType);
        v("_tTypeName", _tTypeName);
        v("_tWeaponTypeName", _tWeaponTypeName);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_tStat", _tStat);
        v("_useSimpleStat", _useSimpleStat);
    }
};

}  // namespace QXPackage::Vorlane
