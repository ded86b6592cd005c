/*
 * Builds one mesh from a model's parts and shows it on the model's own object. Combine tries the
 * shared cache first and falls back to MergeBelow; both routes switch the renderers off and then
 * call ShowOwnMesh. That order matters, because the switching off includes the object's own
 * renderer.
 */
#include "game/units/CombineMesh.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage::Vorlane {

std::map<std::string, std::shared_ptr<engine::Mesh>> CombineMesh::_cachedMesh;

namespace {

// A renderer whose object (or an ancestor up to the merged object) waits for
// destruction: a part just removed from the model, still there until the frame ends.
bool Leaving(const engine::Component* c, const engine::SceneObject* top) {
    for (const engine::Transform* t = c->transform(); t; t = t->parent()) {
        if (t->sceneObject()->isDestroyPending()) return true;
        if (t->sceneObject() == top) break;
    }
    return false;
}

void ShowOwnMesh(engine::SceneObject* object, const std::shared_ptr<engine::Mesh>& mesh) {
    auto* own = object->GetComponent<engine::MeshRenderer>();
    if (!own) own = object->AddComponent<engine::MeshRenderer>();
    own->mesh = mesh;
    object->SetActive(true);
    own->setEnabled(true);
}

}  // namespace

std::shared_ptr<engine::Mesh> CombineMesh::MergeBelow(engine::SceneObject* object,
                                                      const std::shared_ptr<engine::Mesh>& previous) {
    engine::Transform* tf = object->transform();
    const glm::vec3 position = tf->position(), scale = tf->localScale();
    const glm::quat rotation = tf->rotation();
    // With the object at the origin, unrotated and at scale 1, a part's world matrix is its place
    // within the object. A part 2 ahead of a ship at x = 10 is merged at 2 ahead, not shifted by
    // 10 as well. A parent's scale would still come through, which CombineTransform avoids by
    // detaching first.
    tf->setPosition(glm::vec3(0));
    tf->setRotation(glm::quat(1, 0, 0, 0));
    tf->setLocalScale(glm::vec3(1));
    std::vector<engine::CombineInstance> entries;
    for (auto* r : object->GetComponentsInChildren<engine::MeshRenderer>()) {
        // Parts on their way out are neither merged nor switched off.
        if (Leaving(r, object)) continue;
        const bool own = r->sceneObject() == object;
        // The object's own earlier merge is not one of its parts.
        if (r->mesh && !(own && previous && r->mesh == previous))
            entries.push_back({r->mesh, -1, r->transform()->localToWorldMatrix()});
        r->setEnabled(false);
    }
    auto merged = engine::Mesh::Combine(entries, true);
    merged->setName(object->name() + " (merged)");
    ShowOwnMesh(object, merged);
    // The pose goes back only after the merge has read the part matrices.
    tf->setPosition(position);
    tf->setRotation(rotation);
    tf->setLocalScale(scale);
    return merged;
}

void CombineMesh::Combine(const std::string& id) {
    if (!id.empty()) {
        auto it = _cachedMesh.find(id);
        // A hit is taken without comparing parts, so an id must stand for one fixed set of parts
        // until CleanCache is called.
        if (it != _cachedMesh.end()) {
            for (auto* r : sceneObject()->GetComponentsInChildren<engine::MeshRenderer>())
                r->setEnabled(false);
            ShowOwnMesh(sceneObject(), it->second);
            // Remembered on a hit too, so that a later merge of this object can tell the cached
            // mesh from a part.
            _merged = it->second;
            return;
        }
    }
    _merged = MergeBelow(sceneObject(), _merged);
    if (!id.empty()) _cachedMesh[id] = _merged;
}

void CombineMesh::CombineTransform(const std::string& id) {
    engine::Transform* parent = transform()->parent();
    transform()->SetParent(nullptr, true);
    Combine(id);
    transform()->SetParent(parent, true);
}

void CombineMesh::Start() {
    // The empty id bypasses the cache both ways: nothing is looked up and nothing is stored.
    if (_combineOnStart) Combine("");
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CombineMesh) {
    type.Method("Combine", &QXPackage::Vorlane::CombineMesh::Combine);
    type.Method("CombineTransform", &QXPackage::Vorlane::CombineMesh::CombineTransform);
    type.StaticMethod("CleanCache", &QXPackage::Vorlane::CombineMesh::CleanCache);
}
