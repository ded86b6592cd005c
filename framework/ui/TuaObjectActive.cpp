/*
 * Applies enableTarget to the target if there is one, and reports done either way.
 */
#include "framework/ui/TuaObjectActive.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TuaObjectActive) {}

void TuaObjectActive::Next(EndCallback endCallback) {
    if (target) target->SetActive(enableTarget);
    Report(endCallback);
}

}  // namespace QXPackage
