/*
 * Enters each collider in the grid on construction and takes it out on destruction; a copy joins
 * as a newcomer with its own order.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderGrid.h"

namespace engine {

Collider::Collider(ColliderShape shape) : _shape(shape) {
    ColliderGrid::Get().Add(this);
}

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), _shape(other._shape) {
    ColliderGrid::Get().Add(this);
}

Collider::~Collider() {
    ColliderGrid::Get().Remove(this);
}

}  // namespace engine
