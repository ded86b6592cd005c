/*
 * Registers the cover's show and hide calls as static methods for use through reflection.
 */
#include "framework/ui/MarkerStartScreenCover.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::MarkerStartScreenCover) {
    type.StaticMethod("EnableCover", &QXPackage::MarkerStartScreenCover::EnableCover);
    type.StaticMethod("DisableCover", &QXPackage::MarkerStartScreenCover::DisableCover);
}
