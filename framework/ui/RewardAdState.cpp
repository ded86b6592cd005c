/*
 * Registers RewardAdState for reflection, with Pref<> as its base type.
 */
#include "framework/ui/RewardAdState.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RewardAdState) {
    type.BaseType<Pref<>>();
}

}  // namespace QXPackage
