// An opponent's build order: the steps its build slot tries once each, in order.
#pragma once

#include <string_view>
#include <vector>

#include "game/world/BuildDetail.h"

namespace QXPackage::Vorlane {

struct BuildOrder {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildOrder";

    std::vector<BuildDetail> _orders;

    template <class V>
    void Fields(V& v) {
        v("_orders", _orders);
    }
};

}  // namespace QXPackage::Vorlane
