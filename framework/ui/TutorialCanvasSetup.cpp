/*
 * Registers the component for reflection; there is nothing else to run.
 */
#include "framework/ui/TutorialCanvasSetup.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialCanvasSetup) {}

}  // namespace QXPackage
