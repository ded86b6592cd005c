/*
 * Registers the component and makes two methods inherited from its gradient template available by
 * name.
 */
#include "framework/RichTextMeshColorUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RichTextMeshColorUpdatable) {
    // The template is left out as base.
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &RichTextMeshColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &RichTextMeshColorUpdatable::SetTarget);
}

}  // namespace QXPackage
