/*
 * Finds, removes and numbers a design's cosmetic parts by linear search, skipping null entries.
 */
#include "game/data/ShipCustomInfo.h"

namespace QXPackage::Vorlane {

std::shared_ptr<CustomPartInfo> ShipCustomInfo::FindParts(int32_t uId) const {
    for (const auto& part : _parts)
        if (part && part->_uId == uId) return part;
    return nullptr;
}

void ShipCustomInfo::RemoveParts(int32_t uId) {
    for (auto it = _parts.begin(); it != _parts.end(); ++it) {
        if (*it && (*it)->_uId == uId) {
            _parts.erase(it);
            // Leaving at once matters, because erase invalidates the iterator.
            return;
        }
    }
}

int32_t ShipCustomInfo::MakeNewUID() const {
    // Parts 0 and 4 give 5; gaps are not refilled.
    int32_t result = 0;
    for (const auto& part : _parts)
        if (part && part->_uId >= result) result = part->_uId + 1;
    return result;
}

}  // namespace QXPackage::Vorlane
