/*
 * Registers the component and two methods it inherits from its gradient template.
 */
#include "framework/TextMeshColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TextMeshColorUpdatable) {
    // Names UpdatableBehaviour as base, not the template.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &TextMeshColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &TextMeshColorUpdatable::SetTarget);
}

}  // namespace QXPackage
