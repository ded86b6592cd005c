// A local-position animator whose speed is drawn from a range each time it is
// enabled, so that a group of copies drifts out of step.
#pragma once

#include <string_view>

#include "framework/LocalPosUpdatable.h"
#include "framework/Range.h"

namespace QXPackage {

class LocalPosRandTimescaleUpdatable : public LocalPosUpdatable {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalPosRandTimescaleUpdatable";

    Range timeScaleRange{1, 1};

    void DoOnEnable() override;

    template <class V>
    void Fields(V& v) {
        LocalPosUpdatable::Fields(v);
        v("timeScaleRange", timeScaleRange);
    }
};

}  // namespace QXPackage
