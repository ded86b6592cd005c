// A coloured outline around a model: two extra materials on its renderers, a
// mask pass and a fill pass that pushes every vertex out along its smoothed
// normal. The smoothed normals (the average of the normals of all vertices at
// one position) are worked out once per mesh for the whole process and kept in
// the mesh's texture-coordinate set 3, where the fill reads them. With _useTask
// they are worked out on a worker thread from copies made on the main thread,
// and written to the mesh back on the main thread. Map units use it as their
// selection highlight, the parts editor for the selected part.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace QXPackage::Vorlane {

class Outline : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Outline";

    enum class Mode {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4
    };

    // One mesh's precomputed normals, kept with the object.
    struct ListVector3 {
        static constexpr std::string_view ClassName = "QXPackage.Vorlane.Outline+ListVector3";
        std::vector<glm::vec3> data;
        template <class V>
        void Fields(V& v) {
            v("data", data);
        }
    };

    bool _autoOutline = true;
    bool _usePrefMaterial = false;
    engine::Ref<engine::MeshRenderer> _meshTarget;
    bool _useTask = false;
    Mode outlineMode = Mode::OutlineAll;
    engine::Color outlineColor{1, 1, 1, 1};
    float outlineWidth = 2;
    bool precomputeOutline = false;
    std::vector<std::shared_ptr<engine::Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::shared_ptr<engine::Material> outlineMaskMaterial, outlineFillMaterial;
    bool needsUpdate = false;

    Mode OutlineMode() const { return outlineMode; }
    void OutlineMode(Mode m) { outlineMode = m, needsUpdate = true; }
    engine::Color OutlineColor() const { return outlineColor; }
    void OutlineColor(const engine::Color& c) { outlineColor = c, needsUpdate = true; }
    float OutlineWidth() const { return outlineWidth; }
    void OutlineWidth(float w) { outlineWidth = w, needsUpdate = true; }

    void InitOutline();
    void LoadSmoothNormals();
    // Smoothed normals of the mesh's own arrays.
    static std::vector<glm::vec3> SmoothNormals(const engine::Mesh& mesh);
    // The smoothing itself, on copies (what the worker runs).
    static std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& vertices,
                                                const std::vector<glm::vec3>& normals);
    void AssingOutline();
    void UpdateMaterialProperties();
    // Precomputes the normals of each distinct mesh (the target's alone when there is one).
    void Bake();

    // The process-wide set of meshes whose normals have been stored, by mesh uid
    // (never reused, so a freed mesh cannot be mistaken for a new one). Each
    // test-and-add is made under one lock, shared by the main thread and the workers.
    static bool RegisterMesh(uint64_t meshUid);
    static bool IsRegistered(uint64_t meshUid);
    static void ClearRegisteredMeshes();
    // Workers started and not yet finished (for tests and the quit).
    static int RunningWorkers();
    // Blocks until no worker runs (or the time-out passes); true when none runs.
    static bool WaitForWorkers(double seconds);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_autoOutline", _autoOutline);
        v("_usePrefMaterial", _usePrefMaterial);
        v("_meshTarget", _meshTarget);
        v("_useTask", _useTask);
        v("outlineMode", outlineMode);
        v("outlineColor", outlineColor);
        v("outlineWidth", outlineWidth);
        v("precomputeOutline", precomputeOutline);
        v("bakeKeys", bakeKeys);
        v("bakeValues", bakeValues);
    }

private:
    const std::vector<glm::vec3>* Baked(const engine::Mesh& mesh) const;
    void StoreNormals(engine::Mesh& mesh);
    // The renderers that take the two materials: the target alone, or every collected one.
    std::vector<engine::MeshRenderer*> Targets() const;
    bool _assigned = false;
};

}  // namespace QXPackage::Vorlane
