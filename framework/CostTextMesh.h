// A cost shown by a screen as one rich-text line with the kind's inline sprite.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"

namespace QXPackage {

struct CostTextMesh {
    static constexpr std::string_view ClassName = "QXPackage.CostTextMesh";

    engine::Ref<engine::Text> costText;
    bool formatted = false;

    // Coins, gems and mileage with their sprite, free and not available by name,
    // rewarded ads with sprite and name, None empty; other kinds (Point2 to
    // Point12 included) leave the label as it is. Nothing without a label.
    void SetCost(const Cost& cost);

    template <class V>
    void Fields(V& v) {
        v("costText", costText);
        v("formatted", formatted);
    }
};

}  // namespace QXPackage
