// The vertex-colour recolouring of meshes and skinned models.
#include "framework/ui/MeshVertexColor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/SkinMeshVertexColor.h"
#include "framework/ui/SkinMeshVertexColorDirect.h"

namespace QXPackage {

ENGINE_REFLECT(MeshVertexColor) {
    type.Method("UpdateMeshInEditor", &MeshVertexColor::UpdateMeshInEditor);
}
ENGINE_REFLECT(SkinMeshVertexColor) {
    type.Method("UpdateMeshInEditor", &SkinMeshVertexColor::UpdateMeshInEditor);
}
ENGINE_REFLECT(SkinMeshVertexColorDirect) {
    type.Method("UpdateMeshInEditor", &SkinMeshVertexColorDirect::UpdateMeshInEditor);
}

namespace {

bool Keyed(float alpha, float key) {
    return std::abs(alpha - key) <= MeshColor::KeyTolerance;
}

}  // namespace

// Keys and base colours are read from the source and results written to the renderer's mesh, so
// repeated calls do not multiply an earlier result again. Vertices that match no entry keep the
// colour they had, including one from an earlier call.
void MeshVertexColorProp::Apply(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Mesh>& source,
                                const std::vector<MeshColor>& colors) {
    if (!renderer || !source) return;
    // The test compares pointers: a renderer that already has a mesh other than the source keeps
    // it, and its colours are rewritten in place.
    if (!renderer->mesh || renderer->mesh == source) renderer->mesh = std::make_shared<engine::Mesh>(*source);
    engine::Mesh& copy = *renderer->mesh;
    const std::vector<engine::Color>& keys = source->colors;
    // The loop below indexes both colour arrays with the same i, so a mesh with another count is
    // rejected before anything is written.
    if (copy.colors.size() != keys.size()) {
        engine::Log::Warningf("vertex colours: the mesh on '{}' does not match its source '{}'",
                              renderer->sceneObject() ? renderer->sceneObject()->name() : std::string(),
                              source->name());
        return;
    }
    // Where two entries match the same vertex, the later one wins, because each computes from the
    // source colour.
    for (const MeshColor& entry : colors)
        for (size_t i = 0; i < keys.size(); ++i) {
            const engine::Color& k = keys[i];
            if (!Keyed(k.a, entry.targetAlpha)) continue;
            // The factor 2 makes a colour channel of 0.5 neutral: source red 0.6 gives 2 * 0.6 *
            // 0.5 = 0.6.
            if (entry.method == 1)
                copy.colors[i] = {2 * k.r * entry.color.r, 2 * k.g * entry.color.g, 2 * k.b * entry.color.b,
                                  2 * k.a * entry.targetAlpha};
            else
                copy.colors[i] = {entry.color.r, entry.color.g, entry.color.b, entry.targetAlpha};
        }
}

void MeshVertexColorProp::UpdateColor() {
    UpdateColor(defaultColor);
}
void MeshVertexColorProp::UpdateColor(const std::vector<MeshColor>& colors) {
    Apply(meshFilter.get(), mesh, colors);
}

void SkinMeshVertexColorProp::UpdateColor() {
    UpdateColor(defaultColor);
}
void SkinMeshVertexColorProp::UpdateColor(const std::vector<MeshColor>& colors) {
    MeshVertexColorProp::Apply(skinMesh.get(), mesh, colors);
}

void MeshVertexColor::UpdateColor(engine::Color color1, engine::Color color2) {
    target.UpdateColor({MeshColor{FirstKey, color1, 1}, MeshColor{SecondKey, color2, 1}});
}
void MeshVertexColor::UpdateMeshInEditor() {
    target.UpdateColor();
}

void SkinMeshVertexColor::UpdateMeshInEditor() {
    target.UpdateColor();
}

void SkinMeshVertexColorDirect::UpdateMeshInEditor() {
    UpdateMesh(target);
}

// Unlike Apply, this builds a new copy of the source on each call, so vertices that match no key
// return to their source colours. The alpha and color lists are paired by index, and surplus
// entries of the longer one are ignored.
void SkinMeshVertexColorDirect::UpdateMesh(SkinMeshVertexColorProp& prop) {
    if (!prop.skinMesh || !prop.mesh) return;
    auto fresh = std::make_shared<engine::Mesh>(*prop.mesh);
    const std::vector<engine::Color>& keys = prop.mesh->colors;
    for (size_t j = 0; j < prop.alpha.size() && j < prop.color.size(); ++j)
        for (size_t i = 0; i < keys.size() && i < fresh->colors.size(); ++i)
            if (Keyed(keys[i].a, prop.alpha[j]))
                fresh->colors[i] = {prop.color[j].r, prop.color[j].g, prop.color[j].b, prop.alpha[j]};
    // The old mesh goes with the renderer's last reference to it.
    prop.skinMesh->mesh = fresh;
}

}  // namespace QXPackage
