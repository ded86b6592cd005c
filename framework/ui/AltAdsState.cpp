/*
 * Registers the settings type and its Pref base with the reflection registry.
 */
#include "framework/ui/AltAdsState.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(AltAdsState) {
    type.BaseType<Pref<>>();
}

}  // namespace QXPackage
