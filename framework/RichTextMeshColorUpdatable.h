// Cycles a UI rich-text label's colour through a gradient once per time unit while enabled (the same as
// RichTextUIColorUpdatable, kept for the templates that name it).
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/GradientCycleUpdatable.h"

namespace QXPackage {

class RichTextMeshColorUpdatable : public GradientCycleUpdatable<engine::Text> {
public:
    static constexpr std::string_view ClassName = "QXPackage.RichTextMeshColorUpdatable";
};

}  // namespace QXPackage
