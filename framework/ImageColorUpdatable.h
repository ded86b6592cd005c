// Colours a UI image from a gradient at the fractional part of a curve while enabled.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "framework/GradientColorUpdatable.h"

namespace QXPackage {

class ImageColorUpdatable : public GradientColorUpdatable<engine::Image> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ImageColorUpdatable";

    // The first colour shows at once, before the first frame.
    void DoOnEnable() override;

protected:
    float GradientPosition(float t) const override;
};

}  // namespace QXPackage
