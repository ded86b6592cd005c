// Runs a gradient along a row of sprites, each a little further on than the one before.
#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "framework/ColorWaveUpdatable.h"

namespace QXPackage {

class SpriteColorWaveUpdate : public ColorWaveUpdatable<engine::SpriteRenderer> {
public:
    static constexpr std::string_view ClassName = "QXPackage.SpriteColorWaveUpdate";
};

}  // namespace QXPackage
