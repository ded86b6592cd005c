/*
 * Computes axis-aligned boxes for meshes and renderers, and tells which components count as
 * renderers. WorldBounds builds a box in the object's own units, from the mesh's vertices or the
 * sprite's pixel size, and passes it through the transform.
 */
#include "engine/render/RendererBounds.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

Bounds Through(const Transform* tf, const Bounds& local) {
    glm::mat4 m = tf->localToWorldMatrix();
    glm::vec3 lo = local.min(), hi = local.max();
    Bounds out;
    // Rotation can make any corner the outermost, so all eight are transformed. The bits of i pick
    // the sides: 5 is hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 c(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        glm::vec3 w = glm::vec3(m * glm::vec4(c, 1));
        if (i == 0)
            out.SetMinMax(w, w);
        else
            out.Encapsulate(w);
    }
    return out;
}

}  // namespace

Bounds RendererBounds::MeshBounds(const Mesh& mesh) {
    Bounds b;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (i == 0)
            b.SetMinMax(mesh.vertices[0], mesh.vertices[0]);
        else
            b.Encapsulate(mesh.vertices[i]);
    }
    return b;
}

bool RendererBounds::IsRenderer(const Component* c) {
    if (auto* m = dynamic_cast<const MeshRenderer*>(c)) return m->mesh != nullptr;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c)) return s->sprite != nullptr;
    return false;
}

bool RendererBounds::IsActiveRenderer(const Component* c) {
    if (!IsRenderer(c) || c->isDestroyPending()) return false;
    // IsRenderer has already ruled out null and other classes, so this cast holds.
    auto* b = static_cast<const Behaviour*>(c);
    return b->enabled() && c->sceneObject() && c->sceneObject()->activeInHierarchy();
}

bool RendererBounds::WorldBounds(const Component* c, Bounds& out) {
    const Transform* tf = c ? c->transform() : nullptr;
    if (!tf) return false;
    if (auto* m = dynamic_cast<const MeshRenderer*>(c); m && m->mesh) {
        out = Through(tf, MeshBounds(*m->mesh));
        return true;
    }
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c); s && s->sprite) {
        glm::vec4 px = s->sprite->PixelRect();
        float ppu = s->sprite->pixelsPerUnit > 0 ? s->sprite->pixelsPerUnit : 100;
        glm::vec2 size(px.z / ppu, px.w / ppu);
        Bounds local;
        // The pivot sits at the object's origin, so the centre shifts away from it. A 200 by 100
        // pixel sprite at 100 pixels per unit is 2 by 1; pivot (0, 0.5) puts its centre at (1, 0).
        local.center =
            glm::vec3((0.5f - s->sprite->pivot.x) * size.x, (0.5f - s->sprite->pivot.y) * size.y, 0);
        local.size = glm::vec3(size, 0);
        out = Through(tf, local);
        return true;
    }
    out = Bounds{tf->position(), glm::vec3(0)};
    return false;
}

}  // namespace engine
