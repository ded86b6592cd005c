// A screen's field that selects the same index on several tab switchers at
// once, in list order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabGroupValue {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabGroupValue";
    std::vector<engine::Ref<Tab>> tabList;

    void Select(int n) {
        for (auto& tab : tabList)
            if (tab) tab->Select(n);
    }

    template <class V>
    void Fields(V& v) {
        v("tabList", tabList);
    }
};

}  // namespace QXPackage
