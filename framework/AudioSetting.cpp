/*
 * Registers AudioSetting with the engine's reflection under its listed fields.
 */
#include "framework/AudioSetting.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(AudioSetting) {}

}  // namespace QXPackage
