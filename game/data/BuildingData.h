// A thin view of a building type through its table row; no rule creates one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/data/BuildingModel.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

// Holds nothing but the type and looks its table row up again in each getter, so later changes to
// the row show at once. A type without a row gives empty text, a null icon or zero.
class BuildingData {
public:
    BuildingType _type = BuildingType::None;

    std::string Name() const { return Row() ? Row()->GetName() : ""; }
    std::string Desc() const { return Row() ? Row()->GetDesc() : ""; }
    std::shared_ptr<engine::Sprite> Icon() const { return Row() ? Row()->_icon : nullptr; }
    std::string Template() const { return Row() ? Row()->_template : ""; }
    int32_t Cost() const { return Row() ? Row()->_cost : 0; }
    int32_t AddExp() const { return Row() ? Row()->_addExp : 0; }
    int32_t AddAdvResource() const { return Row() ? Row()->_addAdvResource : 0; }

private:
    // Null when the table lacks the type, so a new getter must test it before reading a field.
    std::shared_ptr<BuildingModel> Row() const { return BuildingModel::GetBuilding(_type); }
};

}  // namespace QXPackage::Vorlane
