// Colours a sprite from a gradient at a curve's value while enabled.
#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "framework/GradientColorUpdatable.h"

namespace QXPackage {

class SpriteColorUpdatable : public GradientColorUpdatable<engine::SpriteRenderer> {
public:
    static constexpr std::string_view ClassName = "QXPackage.SpriteColorUpdatable";

protected:
    float GradientPosition(float t) const override { return animCurve.Evaluate(t); }
};

}  // namespace QXPackage
