// What the unit and planet markers both show: a unit's hit points after its
// ship-type sprite and its promotion badge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class SpaceUnitData;

// The badge of a promotion level: none at level 0 or below, the last badge for
// levels past the list.
std::shared_ptr<engine::Sprite> PromotionIcon(int32_t level);
// Shows the badge of the record's promotion at its native size; hides the
// image without a record, at level 0 or without badges.
void ShowPromotionIcon(engine::Image* image, const SpaceUnitData* data);
// "<sprite name={ship-type sprite}>{hp}" with hp floored at 0.
std::string ShipHpText(ShipType type, int32_t hp);

}  // namespace QXPackage::Vorlane
