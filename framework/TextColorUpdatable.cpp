/*
 * Registers the component and two methods it inherits from its gradient template.
 */
#include "framework/TextColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TextColorUpdatable) {
    // Names UpdatableBehaviour as base, not the template.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &TextColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &TextColorUpdatable::SetTarget);
}

}  // namespace QXPackage
