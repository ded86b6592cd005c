// Registers the UI module's data types.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REFLECT(Button) {}
ENGINE_REFLECT(Canvas) {}
ENGINE_REFLECT(CanvasGroup) {}
ENGINE_REFLECT(Image) {}
ENGINE_REFLECT(Text) {}

}  // namespace engine
