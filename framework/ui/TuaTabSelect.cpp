/*
 * Selects the tab by index if one is set, then reports done.
 */
#include "framework/ui/TuaTabSelect.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TuaTabSelect) {}

void TuaTabSelect::Next(EndCallback endCallback) {
    if (tab) tab->Select(index);
    Report(endCallback);
}

}  // namespace QXPackage
