/*
 * Registers ResProvider with the type registry, with no base or methods.
 */
#include "framework/ResProvider.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ResProvider) {}

}  // namespace QXPackage
