// Cycles a UI label's colour through a gradient once per time unit while enabled (the curve is not used).
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/GradientCycleUpdatable.h"

namespace QXPackage {

class TextColorUpdatable : public GradientCycleUpdatable<engine::Text> {
public:
    static constexpr std::string_view ClassName = "QXPackage.TextColorUpdatable";
};

}  // namespace QXPackage
