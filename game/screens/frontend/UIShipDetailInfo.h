// The stats panel of a design: showcase model, icon, name, grade, type,
// weapons and weaknesses, the five stats, level and upgrade price, and the
// module summary. It shows a table row (a design not owned), an owned design,
// or a unit of the game in progress (the unit modal). Every reference is
// optional: a missing one skips its step.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class ModuleData;
class ShipModel;
class SpaceUnitData;
class UnitData;

class UIShipDetailInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipDetailInfo";

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Image> _iGrade;
    engine::Ref<engine::Image> _iType;
    engine::Ref<engine::Text> _tTypeName;
    engine::Ref<engine::Text> _tWeaponTypeName;
    engine::Ref<engine::SceneObject> _oWeakness;
    engine::Ref<engine::Text> _tWeaknessWeaponTypeName;
    engine::Ref<engine::Text> _tStat;
    engine::Ref<engine::Text> _tLevel;
    engine::Ref<engine::Text> _tUpgradeCost;
    engine::Ref<engine::Transform> _aShowcase;
    engine::Ref<engine::SceneObject> _oEquipped;
    engine::Ref<engine::SceneObject> _oPurchased;
    bool _useModuleContents = false;
    engine::Ref<engine::SceneObject> _oModuleLowPower;
    engine::Ref<engine::Text> _tModulePower;
    engine::Ref<engine::Text> _tModuleContents;
    engine::Ref<engine::Text> _tModuleAddedCost;

    std::string _shipId;
    std::shared_ptr<UnitData> _data;
    std::shared_ptr<ShipModel> _model;
    std::shared_ptr<SpaceUnitData> _inGameData;
    bool _isInited = false;

    // A design by id: the owned record when the player has it, else the table row.
    void Init(const std::string& shipId);
    // A unit of the game in progress, shown for its team.
    void Init(std::shared_ptr<SpaceUnitData> inGameData, int32_t teamId);

    void OnDisable() override;

    // The five-line stats text of hp, attack, move, defence and range.
    static std::string StatText(int32_t hp, int32_t pow, int32_t move, int32_t def, int32_t range);
    // The one-line stats of a unit in a game: attack, defence, move and range.
    static std::string InGameStatText(const SpaceUnitData& data);
    // One line per weapon kind: its sprite and localised name.
    static std::string WeaponTypeText(const std::vector<WeaponType>& kinds);
    // An energy supply as "+0;-0" shows it.
    static std::string PowerText(float energy);
    // The module summary lines: contents and added production cost.
    static std::string ModuleContentsText(const std::vector<std::shared_ptr<ModuleData>>& modules);
    static std::string ModuleAddedCostText(const std::vector<std::shared_ptr<ModuleData>>& modules,
                                           ShipType type);

    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_tName", _tName);
        v("_iGrade", _iGrade);
        v("_iType", _iType);
        v("_tTypeName", _tTypeName);
        v("_tWeaponTypeName", _tWeaponTypeName);
        v("_oWeakness", _oWeakness);
        v("_tWeaknessWeaponTypeName", _tWeaknessWeaponTypeName);
        v("_tStat", _tStat);
        v("_tLevel", _tLevel);
        v("_tUpgradeCost", _tUpgradeCost);
        v("_aShowcase", _aShowcase);
        v("_oEquipped", _oEquipped);
        v("_oPurchased", _oPurchased);
        v("_useModuleContents", _useModuleContents);
        v("_oModuleLowPower", _oModuleLowPower);
        v("_tModulePower", _tModulePower);
        v("_tModuleContents", _tModuleContents);
        v("_tModuleAddedCost", _tModuleAddedCost);
    }

private:
    void InitUI();
    void InitUIWithModel();
    void InitUIWithInGameData(int32_t teamId);
    // Showcase, icon, name, grade, type and weapons of the row; returns the model made.
    engine::SceneObject* CommonUI(bool applyParts);
    void OnModuleListChange(UnitData* changed);
};

}  // namespace QXPackage::Vorlane
