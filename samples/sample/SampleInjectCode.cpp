/*
 * Registers the component and caches its transform in Awake.
 */
#include "samples/sample/SampleInjectCode.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(SampleInjectCode) {}

void SampleInjectCode::Awake() {
    _trans = transform();
}
