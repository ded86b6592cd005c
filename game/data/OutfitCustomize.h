// A saved outfit record that nothing fills; kept so that its class exists in saves.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CustomPartInfo.h"

namespace QXPackage::Vorlane {

class OutfitCustomize {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.OutfitCustomize";

    std::string _linkedShipId;
    std::vector<std::shared_ptr<CustomPartInfo>> _parts;

    template <class V>
    void Fields(V& v) {
        v("_linkedShipId", _linkedShipId);
        v("_parts", _parts);
    }
};

}  // namespace QXPackage::Vorlane
