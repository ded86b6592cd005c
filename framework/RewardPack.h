// A reward of the mission definitions: currencies, items, flags to set and
// upgrade points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Cost.h"

namespace QXPackage {

struct RewardPack {
    static constexpr std::string_view ClassName = "QXPackage.RewardPack";

    std::string id;
    std::vector<Cost> goodCost;
    std::vector<std::string> itemId;
    std::vector<std::string> flagSetup;
    int upgradePoit = 0;

    // The amount of the first entry of that kind; 0 when there is none.
    double GetRewardCredit(CostType type) const {
        for (const Cost& c : goodCost)
            if (c._type == type) return c._cost;
        return 0;
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("goodCost", goodCost);
        v("itemId", itemId);
        v("flagSetup", flagSetup);
        v("upgradePoit", upgradePoit);
    }
};

}  // namespace QXPackage
