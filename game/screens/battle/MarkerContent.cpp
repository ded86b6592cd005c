/*
 * Builds the promotion badge and hit point text for markers, with art from the game tuning and a
 * fallback when it is missing.
 */
#include "game/screens/battle/MarkerContent.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"

namespace QXPackage::Vorlane {

std::shared_ptr<engine::Sprite> PromotionIcon(int32_t level) {
    auto tuning = Pref<PrefGame>::Instance();
    if (level <= 0 || !tuning || tuning->_shipLvIcon.empty()) return nullptr;
    // The level is the index itself: with four badges, level 1 takes entry 1 and level 6 the last,
    // entry 3.
    return tuning->_shipLvIcon[std::min(size_t(level), tuning->_shipLvIcon.size() - 1)];
}

void ShowPromotionIcon(engine::Image* image, const SpaceUnitData* data) {
    if (!image) return;
    auto sprite = data ? PromotionIcon(data->_upgrade) : nullptr;
    image->sceneObject()->SetActive(sprite != nullptr);
    if (!sprite) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

std::string ShipHpText(ShipType type, int32_t hp) {
    auto tuning = Pref<PrefGame>::Instance();
    auto pref = tuning ? tuning->GetPrefShip(type) : nullptr;
    // Without a tuned sprite the text uses the one named "hp".
    std::string sprite = pref && !pref->_spriteName.empty() ? pref->_spriteName : "hp";
    return fmt::format("<sprite name={}>{}", sprite, std::max(0, hp));
}

}  // namespace QXPackage::Vorlane
