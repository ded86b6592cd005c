/*
 * Registers the component and two methods it inherits from its gradient template.
 */
#include "framework/SpriteColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(SpriteColorUpdatable) {
    // Names UpdatableBehaviour as base, not the template.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &SpriteColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &SpriteColorUpdatable::SetTarget);
}

}  // namespace QXPackage
