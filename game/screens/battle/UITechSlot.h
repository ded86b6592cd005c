// One node of the tech tree (also a missing prerequisite in the tech modal):
// icon and name, and a state page: learned, locked, or learnable with its cost
// and a shine. Follows the player's techs while enabled; a tap tells the menu.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIShiny.h"
#include "framework/ui/TabSelectValue.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class HexaPlayData;
class ITechSelect;
class Tech;

class UITechSlot : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UITechSlot";

    std::string _id;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    // 0 learned, 1 locked, 2 learnable.
    TabSelectValue _state;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::UIShiny> _effActive;
    std::shared_ptr<Tech> _tech;
    ITechSelect* _techSelect = nullptr;

    void Init(const std::string& id);
    void Init(TechType id);
    void SetParentUI(ITechSelect* select) { _techSelect = select; }
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTech(int32_t teamID, TechType type);
    void UpdateUI();
    void OnButtonSelect();

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_icon", _icon);
        v("_tName", _tName);
        v("_state", _state);
        v("_tCost", _tCost);
        v("_effActive", _effActive);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
};

}  // namespace QXPackage::Vorlane
