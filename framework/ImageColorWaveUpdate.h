// Runs a gradient along a row of UI images, each a little further on than the one before.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "framework/ColorWaveUpdatable.h"

namespace QXPackage {

class ImageColorWaveUpdate : public ColorWaveUpdatable<engine::Image> {
public:
    static constexpr std::string_view ClassName = "QXPackage.ImageColorWaveUpdate";
};

}  // namespace QXPackage
