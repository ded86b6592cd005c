/*
 * Registers the image version of the colour wave, whose behaviour comes from its base template.
 */
#include "framework/ImageColorWaveUpdate.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ImageColorWaveUpdate) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &ImageColorWaveUpdate::PresetCurve0);
}

}  // namespace QXPackage
