/*
 * Registers TutorialMenu for reflection with Menu as its base type.
 */
#include "framework/ui/TutorialMenu.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TutorialMenu) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage
