/*
 * Registers the component and makes two methods inherited from its gradient template available by
 * name.
 */
#include "framework/RichTextUIColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RichTextUIColorUpdatable) {
    // The template is left out as base.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &RichTextUIColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &RichTextUIColorUpdatable::SetTarget);
}

}  // namespace QXPackage
