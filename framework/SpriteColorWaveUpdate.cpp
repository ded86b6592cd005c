/*
 * Registers the sprite wave component and one method inherited from its template, PresetCurve0.
 */
#include "framework/SpriteColorWaveUpdate.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(SpriteColorWaveUpdate) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &SpriteColorWaveUpdate::PresetCurve0);
}

}  // namespace QXPackage
