// A tab switcher (see Tab.h): tints image k with the active colour and the others with the inactive one.
// A missing entry is skipped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/Tab.h"

namespace QXPackage {

class TabImageColor : public Tab {
public:
    static constexpr std::string_view ClassName = "QXPackage.TabImageColor";

    engine::Color activeColor{};
    engine::Color deactiveColor{};
    std::vector<engine::Ref<engine::Image>> targetList;

    int GetLength() const override { return int(targetList.size()); }
    void ActivateTab(int index) override;
    void DeactivateTab(int index) override;

    template <class V>
    void Fields(V& v) {
        Tab::Fields(v);
        v("activeColor", activeColor);
        v("deactiveColor", deactiveColor);
        v("targetList", targetList);
    }
};

}  // namespace QXPackage
