/*
 * Registers the component and two methods it inherits from its gradient template.
 */
#include "framework/RichTextColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RichTextColorUpdatable) {
    // Names UpdatableBehaviour as base, not the template.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &RichTextColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &RichTextColorUpdatable::SetTarget);
}

}  // namespace QXPackage
