// Cycles a 3D rich-text label's colour through a gradient once per time unit while enabled.
#pragma once

#include <string_view>

#include "engine/render/TextMesh.h"
#include "framework/GradientCycleUpdatable.h"

namespace QXPackage {

class RichTextColorUpdatable : public GradientCycleUpdatable<engine::TextMesh> {
public:
    static constexpr std::string_view ClassName = "QXPackage.RichTextColorUpdatable";
};

}  // namespace QXPackage
