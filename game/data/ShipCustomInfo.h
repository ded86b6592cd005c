// The cosmetic parts placed on one design. A save holds no difference between a
// part list never made and an empty one, so both are the empty list here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CustomPartInfo.h"

namespace QXPackage::Vorlane {

class ShipCustomInfo {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipCustomInfo";

    std::string _shipId;
    std::vector<std::shared_ptr<CustomPartInfo>> _parts;

    std::shared_ptr<CustomPartInfo> FindParts(int32_t uId) const;
    void RemoveParts(int32_t uId);
    // One more than the highest unique number; 0 without parts.
    int32_t MakeNewUID() const;

    template <class V>
    void Fields(V& v) {
        v("_shipId", _shipId);
        v("_parts", _parts);
    }
};

}  // namespace QXPackage::Vorlane
