/*
 * Forwards the index unchecked; each tab applies its own range. Empty entries are skipped.
 */
#include "framework/ui/TabGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TabGroup) {}

void TabGroup::Select(int n) {
    for (auto& tab : tabList)
        if (tab) tab->Select(n);
}

}  // namespace QXPackage
