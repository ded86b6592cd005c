/*
 * Registers the cover with Menu as its reflected base type.
 */
#include "game/screens/frontend/MenuCover.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuCover) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
