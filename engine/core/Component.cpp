/*
 * Copies a component without its owner, type or lifecycle state, and reaches the transform through
 * the owner.
 */
#include "engine/core/Component.h"

namespace engine {

Component::Component(const Component& other) : Object(other) {}

Transform* Component::transform() const {
    return _owner ? _owner->transform() : nullptr;
}

}  // namespace engine
