// Registers the UI module's data types.
#include <cmath>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REFLECT(Canvas) {}
ENGINE_REFLECT(CanvasGroup) {}
ENGINE_REFLECT(Image) {}
ENGINE_REFLECT(Text) {}
ENGINE_REFLECT(RawImage) {}
ENGINE_REFLECT(Mask) {}

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float w = float(Application::screenWidth()) / referenceResolution.x;
    float h = float(Application::screenHeight()) / referenceResolution.y;
    // Also keeps zero and negative factors away from log2 below.
    if (w <= 0 || h <= 0) return 1;
    float m = matchWidthOrHeight < 0 ? 0 : matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight;
    // Blends on a log scale, so opposite factors cancel: at m 0.5, w 2 and h 0.5 give exp2(0) = 1,
    // where a plain average would give 1.25. m 0 follows the width alone, m 1 the height.
    return std::exp2(std::log2(w) * (1 - m) + std::log2(h) * m);
}

}  // namespace engine
