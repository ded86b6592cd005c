// A cost shown by a screen as the kind's icon and a number label.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"

namespace QXPackage {

struct CostText {
    static constexpr std::string_view ClassName = "QXPackage.CostText";

    engine::Ref<engine::Image> typeImage;
    engine::Ref<engine::Text> costText;
    // Show the amount in the short idle notation.
    bool formatted = false;

    // The icon of the kind (its object shown only when there is one) and the
    // amount, or the localised name of free, not-available and rewarded-ad costs;
    // None empties the label and other kinds leave it as it is.
    void SetCost(const Cost& cost);

    template <class V>
    void Fields(V& v) {
        v("typeImage", typeImage);
        v("costText", costText);
        v("formatted", formatted);
    }
};

}  // namespace QXPackage
