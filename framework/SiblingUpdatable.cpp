/*
 * Puts the object back at its sibling position on enable and on each update.
 */
#include "framework/SiblingUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(SiblingUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void SiblingUpdatable::Apply() {
    if (!_trans) return;
    int at = index;
    if (fromLast) {
        engine::Transform* parent = _trans->parent();
        // With 4 children, index 1 gives 3, the last place.
        at = parent ? parent->childCount() - index : 0;
    }
    _trans->SetSiblingIndex(at);
}

}  // namespace QXPackage
