/*
 * Fills the panel from one of three sources, chosen by which Init is called and whether the player
 * has a record of the design. Each Init settles the source and _model before drawing, and returns
 * without drawing when there is no ship row, because the drawing methods use _model without a
 * check. CommonUI draws what all three share, then InitUI, InitUIWithModel or InitUIWithInGameData
 * adds stats, marks and level. A panel opened by id also follows module list changes until
 * OnDisable.
 */
#include "game/screens/frontend/UIShipDetailInfo.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "framework/Localization.h"
#include "framework/QXAction.h"
#include "framework/TransformExtension.h"
#include "framework/Utility.h"
#include "game/data/GameState.h"
#include "game/data/ModuleContents.h"
#include "game/data/ModuleData.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"
#include "samples/layvex/Base.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipDetailInfo) {}

// All five arguments are int32_t, so a call with two of them swapped still compiles; their order
// is that of the lines on screen.
std::string UIShipDetailInfo::StatText(int32_t hp, int32_t pow, int32_t move, int32_t def, int32_t range) {
    return fmt::format(
        "<sprite name=hp> <size=80%>{}</size> <color=yellow>{}</color>\n"
        "<sprite name=atk> <size=80%>{}</size> <color=yellow>{}</color>\n"
        "<sprite name=mov> <size=80%>{}</size> <color=yellow>{}</color>\n"
        "<sprite name=def> <size=80%>{}</size> <color=yellow>{}</color>\n"
        "<sprite name=range> <size=80%>{}</size> <color=yellow>{}</color>",
        Localization::Get("hp"), hp, Localization::Get("pow"), pow, Localization::Get("mov"), move,
        Localization::Get("def"), def, Localization::Get("range"), range);
}

// The localisation keys here are "atk" and "move" where StatText uses "pow" and "mov", so a change
// of wording has to be made under both.
std::string UIShipDetailInfo::InGameStatText(const SpaceUnitData& data) {
    return fmt::format(
        "<sprite name=atk>{} {}  <sprite name=def>{} {}  <sprite name=mov>{} {}  <sprite name=range>{} {}",
        Localization::Get("atk"), data.Pow(), Localization::Get("def"), data.Def(), Localization::Get("move"),
        data.Move(), Localization::Get("range"), data.Range());
}

std::string UIShipDetailInfo::WeaponTypeText(const std::vector<WeaponType>& kinds) {
    std::string out;
    auto pref = PrefGame::Instance();
    for (size_t i = 0; i < kinds.size(); ++i) {
        PrefGame::PrefWeaponType entry =
            pref ? pref->GetPrefWeaponType(kinds[i]) : PrefGame::PrefWeaponType{};
        if (i > 0) out += "\n";
        out += "<sprite name=" + entry._spriteName + "><size=80%>" + entry._typeName() + "</size>";
    }
    return out;
}

std::string UIShipDetailInfo::PowerText(float energy) {
    // Custom format "+0;-0": rounded half away from zero, and a zero keeps the plus.
    long whole = std::lround(energy);
    // The sign comes from the rounded number: -0.4 rounds to 0 and reads "+0", while -2.5 rounds
    // to -3 and reads "-3".
    return whole < 0 ? "-" + std::to_string(-whole) : "+" + std::to_string(whole);
}

std::string UIShipDetailInfo::ModuleContentsText(const std::vector<std::shared_ptr<ModuleData>>& modules) {
    if (modules.empty()) return Localization::Get("noModule");
    ModuleContents total = ModuleData::GetTotalModuleContents(modules);
    // Checked before the effects: a design short of energy shows the warning alone, even when its
    // modules have effects to list.
    if (total._energySupply < 0) return Localization::Get("energyWarn");
    if (total.HasPerformanceEffect()) return total.GetDescriptionWithName("\n", true);
    return Localization::Get("noModuleEffect");
}

// Gives an empty string for no modules, for a Warden, and for a negative energy supply, where
// ModuleContentsText already shows the warning.
std::string UIShipDetailInfo::ModuleAddedCostText(const std::vector<std::shared_ptr<ModuleData>>& modules,
                                                  ShipType type) {
    if (modules.empty() || type == ShipType::Warden) return {};
    ModuleContents total = ModuleData::GetTotalModuleContents(modules);
    if (total._energySupply < 0) return {};
    return Localization::Get("shipProdCost") + " " + total.GetDescriptionAddedProductCost();
}

void UIShipDetailInfo::Init(const std::string& shipId) {
    _shipId = shipId;
    _inGameData = nullptr;
    _data = nullptr;
    auto user = UserData::Instance;
    // _data was cleared first, so it stays null when the player has no such design, and that picks
    // the table row below.
    if (user) user->CheckUnitData(shipId, _data);
    _model = ShipModel::GetShip(shipId);
    if (!_model) {
        engine::Log::Warningf("ship detail: no ship row '{}'", shipId);
        return;
    }
    if (_data)
        InitUI();
    else
        InitUIWithModel();
    if (!_isInited) {
        _isInited = true;
        GameState::_OnShipModuleListChange +=
            QXListener<UnitData*>(this, &UIShipDetailInfo::OnModuleListChange);
    }
}

void UIShipDetailInfo::OnDisable() {
    if (!_isInited) return;
    _isInited = false;
    GameState::_OnShipModuleListChange -= QXListener<UnitData*>(this, &UIShipDetailInfo::OnModuleListChange);
}

// Redraws whichever unit changed, as the argument is not looked at. _data is null for a table row
// or a unit in a game, so those are left alone.
void UIShipDetailInfo::OnModuleListChange(UnitData*) {
    if (_data) InitUI();
}

void UIShipDetailInfo::Init(std::shared_ptr<SpaceUnitData> inGameData, int32_t teamId) {
    _inGameData = std::move(inGameData);
    // Cleared because a subscription from an earlier Init by id may still be active, and
    // OnModuleListChange would then draw that design over this unit.
    _data = nullptr;
    if (!_inGameData) return;
    _shipId = UnitData::GetShipId(_inGameData->_type, _inGameData->_no);
    _model = ShipModel::GetShip(_inGameData->_type, _inGameData->_no);
    if (!_model) {
        engine::Log::Warningf("ship detail: no ship row '{}'", _shipId);
        return;
    }
    InitUIWithInGameData(teamId);
}

// Needs _model to be set. Returns null when there is no _aShowcase or no model was made, so a
// caller that goes on to use the model must check.
engine::SceneObject* UIShipDetailInfo::CommonUI(bool applyParts) {
    engine::SceneObject* model = nullptr;
    if (_aShowcase) {
        const engine::SceneObject* templ = _model->_showcaseTemplate.empty()
                                               ? nullptr
                                               : engine::Resources::LoadTemplate(_model->_showcaseTemplate);
        model = TransformExtension::FillObject(_aShowcase.get(), templ, false);
        if (model) {
            Utility::SetLayerToChildren(model->transform(), "UI");
            if (applyParts)
                if (auto* outfit = model->GetComponent<ShipOutfit>())
                    outfit->InitCustomizeData(ShipCustomize::GetShipCustomize(_shipId));
            // The negated centre of the bounds becomes the local position, so the model sits by
            // its middle and not by its pivot: a centre of (0, 2, 0) gives (0, -2, 0).
            glm::vec3 c = Quenby::Layvex::Base::GetCenterPosition(
                model->transform(), Quenby::Layvex::OrientType::Bound, Quenby::Layvex::SpaceType::Local);
            model->transform()->setLocalPosition(-c);
        } else {
            // No model at all rather than the previous design's.
            TransformExtension::Clear(_aShowcase.get());
            engine::Log::Warningf("ship detail: '{}' has no showcase template", _shipId);
        }
    }
    if (_icon) {
        _icon->sprite = _model->Icon();
        _icon->sceneObject()->SetActive(bool(_icon->sprite));  // an empty image would draw a blank square
    }
    if (_tName) _tName->SetText(_model->GetName());
    if (_iGrade) {
        _iGrade->sprite = _model->IconGrade();
        _iGrade->SetNativeSize();
        _iGrade->sceneObject()->SetActive(bool(_iGrade->sprite));
    }
    auto pref = PrefGame::Instance();
    auto prefShip = pref ? pref->GetPrefShip(_model->_type) : nullptr;
    if (_iType) {
        _iType->sprite = prefShip ? prefShip->_icon : nullptr;
        _iType->sceneObject()->SetActive(bool(_iType->sprite));
    }
    if (_tTypeName) _tTypeName->SetText(prefShip ? prefShip->_typeName() : std::string());
    if (_tWeaponTypeName) _tWeaponTypeName->SetText(WeaponTypeText(_model->_weaponType));
    if (_oWeakness) _oWeakness->SetActive(!_model->_weakness.empty());
    if (_tWeaknessWeaponTypeName) _tWeaknessWeaponTypeName->SetText(WeaponTypeText(_model->_weakness));
    return model;
}

void UIShipDetailInfo::InitUIWithModel() {
    CommonUI(true);
    auto user = UserData::Instance;
    if (_tStat)
        _tStat->SetText(StatText(_model->_hp, _model->_pow, _model->_move, _model->_def, _model->_range));
    if (_oEquipped) _oEquipped->SetActive(false);
    if (_oPurchased) _oPurchased->SetActive(user && user->IsPurchasedShip(_shipId));
    // Emptied, since an owned design shown earlier may have left its level here.
    if (_tLevel) _tLevel->SetText("");
}

void UIShipDetailInfo::InitUI() {
    CommonUI(true);
    auto user = UserData::Instance;
    if (_tStat)
        _tStat->SetText(StatText(_data->Hp(), _data->Pow(), _data->Move(), _data->Def(), _data->Range()));
    if (_oEquipped) _oEquipped->SetActive(user && user->IsEquippedShip(_shipId));
    if (_oPurchased) _oPurchased->SetActive(user && user->IsPurchasedShip(_shipId));
    // _level counts from 0 but is shown from 1: a stored 4 reads as 5, while the upgrade cost is
    // looked up with the stored 4.
    if (_tLevel) _tLevel->SetText(fmt::format("{} {}", Localization::Get("level"), _data->_level + 1));
    if (_tUpgradeCost) _tUpgradeCost->SetText(_model->GetLevelUpCost(_data->_level).ToString(false, true));
    if (!_useModuleContents) return;
    const auto& modules = _data->_moduleList;
    ModuleContents total = ModuleData::GetTotalModuleContents(modules);
    if (_oModuleLowPower) _oModuleLowPower->SetActive(total._energySupply < 0);
    if (_tModulePower) _tModulePower->SetText(PowerText(total._energySupply));
    if (_tModuleContents) _tModuleContents->SetText(ModuleContentsText(modules));
    if (_tModuleAddedCost) _tModuleAddedCost->SetText(ModuleAddedCostText(modules, _data->_type));
}

void UIShipDetailInfo::InitUIWithInGameData(int32_t teamId) {
    // Only team 0 gets the parts from ShipCustomize; for other teams they are left off the
    // template.
    engine::SceneObject* model = CommonUI(teamId == 0);
    auto user = UserData::Instance;
    const SpaceUnitData& d = *_inGameData;
    // The unit modal of a game has room for one line only.
    if (_tStat) _tStat->SetText(InGameStatText(d));
    if (_oEquipped) _oEquipped->SetActive(user && user->IsEquippedShip(_shipId));
    if (_oPurchased) _oPurchased->SetActive(user && user->IsPurchasedShip(_shipId));
    if (_tLevel) _tLevel->SetText(fmt::format("{} {}", Localization::Get("level"), d._level + 1));
    // The texts are already set, so a missing model or GameState costs only the team material.
    if (!model) return;
    auto state = GameState::Instance();
    if (!state) return;
    const auto& mats = _model->_type == ShipType::Warden ? state->_teamWardenMat : state->_teamMat;
    // A Warden takes its team from the unit itself and its material from a separate list; other
    // types use the teamId passed in. The index is then checked against the list chosen.
    int team = _model->_type == ShipType::Warden ? d._teamID : teamId;
    if (team < 0 || team >= int(mats.size())) return;
    for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        // Only the first material is replaced and further ones keep their own; a renderer with
        // none gets the team material as its first.
        if (r->materials.empty())
            r->materials.push_back(mats[size_t(team)]);
        else
            r->materials[0] = mats[size_t(team)];
    }
}

}  // namespace QXPackage::Vorlane
