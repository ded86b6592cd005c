// Cycles a UI rich-text label's colour through a gradient once per time unit while enabled.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/GradientCycleUpdatable.h"

namespace QXPackage {

class RichTextUIColorUpdatable : public GradientCycleUpdatable<engine::Text> {
public:
    static constexpr std::string_view ClassName = "QXPackage.RichTextUIColorUpdatable";
};

}  // namespace QXPackage
