/*
 * Registers AudioProvider with the engine's reflection under its listed fields.
 */
#include "framework/AudioProvider.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(AudioProvider) {}

}  // namespace QXPackage
