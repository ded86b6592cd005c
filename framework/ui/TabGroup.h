// Selects the same index on several tab switchers at once, in list order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabGroup : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabGroup";
    std::vector<engine::Ref<Tab>> tabList;

    void Select(int n);

    template <class V>
    void Fields(V& v) {
        v("tabList", tabList);
    }
};

}  // namespace QXPackage
