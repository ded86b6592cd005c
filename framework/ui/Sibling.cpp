/*
 * Counts the parent's children afresh on each enable: with five children, `index` 1 from the end
 * gives 4. Without a parent, `fromLast` gives 0.
 */
#include "framework/ui/Sibling.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(Sibling) {}

void Sibling::OnEnable() {
    engine::Transform* parent = transform()->parent();
    if (fromLast)
        _siblingIndex = parent ? int(parent->children().size()) - index : 0;
    else
        _siblingIndex = index;
    transform()->SetSiblingIndex(_siblingIndex);
}

}  // namespace QXPackage
