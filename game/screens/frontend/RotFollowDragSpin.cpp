/*
 * Copies absolute angles from the drag spin's anchors every update, so no error builds up and the
 * time arguments are not needed.
 */
#include "game/screens/frontend/RotFollowDragSpin.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(RotFollowDragSpin) {
    type.BaseType<UpdatableBehaviour>();
}

void RotFollowDragSpin::OnUpdate(float, float, float, float) {
    if (!_dragSpin) return;
    // Each anchor pair is optional. All three angles are scaled: (0, 30, 0) with -1 becomes (0,
    // -30, 0).
    if (_spinXAnchor && _dragSpin->_spinXAnchor)
        _spinXAnchor->setLocalEulerAngles(_dragSpin->_spinXAnchor->localEulerAngles() * _xDir);
    if (_spinYAnchor && _dragSpin->_spinYAnchor)
        _spinYAnchor->setLocalEulerAngles(_dragSpin->_spinYAnchor->localEulerAngles() * _yDir);
}

}  // namespace QXPackage::Vorlane
