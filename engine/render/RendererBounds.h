// The boxes that renderers take up: a mesh's own box (its vertices, in the
// mesh's units) and a renderer's axis-aligned box in world space (its mesh or
// sprite through the object's transform).
#pragma once

#include "engine/core/Bounds.h"

namespace engine {

class Component;
class Mesh;

class RendererBounds {
public:
    // The box of the vertices; zero-size at the origin for an empty mesh.
    static Bounds MeshBounds(const Mesh& mesh);
    // True for a mesh renderer with a mesh or a sprite renderer with a sprite.
    static bool IsRenderer(const Component* c);
    // True for a renderer that is enabled on an active object.
    static bool IsActiveRenderer(const Component* c);
    // The renderer's world box; false (and a box at the object) for anything else.
    static bool WorldBounds(const Component* c, Bounds& out);
};

}  // namespace engine
