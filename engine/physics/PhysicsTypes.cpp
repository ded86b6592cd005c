// Registers the collider data types.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(BoxCollider) {}
ENGINE_REFLECT(BoxCollider2D) {}
ENGINE_REFLECT(SphereCollider) {}
ENGINE_REFLECT(CapsuleCollider) {}
// Not a collider, but registered along with them; Rigidbody2D has its own registration in
// Physics2D.cpp.
ENGINE_REFLECT(Rigidbody) {}

}  // namespace engine
