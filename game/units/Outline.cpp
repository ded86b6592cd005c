/*
 * Prepares an outline effect for a set of renderers and switches it on and off. InitOutline
 * collects the renderers, obtains the mask and fill materials and gets smoothed normals into the
 * meshes. OnEnable then appends the materials and OnDisable removes them, so InitOutline has to
 * run before OnEnable for the materials to be attached. The setters store a value and raise
 * needsUpdate, and the next Update writes the values to the materials. One process-wide gate holds
 * the registered mesh uids and the worker count, and its lock guards both.
 */
#include "game/units/Outline.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Pref.h"
#include "game/data/PrefGame.h"

namespace QXPackage::Vorlane {

namespace {

// Shared by the main thread and every worker. Allocated once and never freed,
// so that a worker still running while the process exits finds its lock alive;
// at exit the gate closes (no worker posts to the main thread's queue after
// that) and the exit waits a little for workers in flight.
struct WorkerGate {
    std::mutex lock;
    std::condition_variable done;
    std::unordered_set<uint64_t> registered;
    int running = 0;
    bool open = true;
};

WorkerGate& Gate() {
    static WorkerGate* gate = [] {
        auto* g = new WorkerGate;
        std::atexit([] {
            WorkerGate& w = Gate();
            std::unique_lock hold(w.lock);
            w.open = false;
            w.done.wait_for(hold, std::chrono::seconds(2), [&] { return w.running == 0; });
        });
        return g;
    }();
    return *gate;
}

// Positions compare equal coordinate by coordinate (so -0 and +0 are one position).
bool Less(const glm::vec3& a, const glm::vec3& b) {
    // std::sort needs a strict order; equal positions are less in neither direction, which the
    // sort in SmoothNormals uses to detect a tie.
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

}  // namespace

bool Outline::RegisterMesh(uint64_t meshUid) {
    WorkerGate& g = Gate();
    std::lock_guard hold(g.lock);
    // Only the first caller for a uid gets true, and gets it before the normals are computed, so a
    // registered mesh may still be waiting for them.
    return g.registered.insert(meshUid).second;
}

bool Outline::IsRegistered(uint64_t meshUid) {
    WorkerGate& g = Gate();
    std::lock_guard hold(g.lock);
    return g.registered.count(meshUid) != 0;
}

void Outline::ClearRegisteredMeshes() {
    WorkerGate& g = Gate();
    std::lock_guard hold(g.lock);
    g.registered.clear();
}

int Outline::RunningWorkers() {
    WorkerGate& g = Gate();
    std::lock_guard hold(g.lock);
    return g.running;
}

bool Outline::WaitForWorkers(double seconds) {
    WorkerGate& g = Gate();
    std::unique_lock hold(g.lock);
    // Finished workers may have left their results in the main thread's queue, so true does not
    // mean that the meshes have been written yet.
    return g.done.wait_for(hold, std::chrono::duration<double>(seconds), [&] { return g.running == 0; });
}

std::vector<glm::vec3> Outline::SmoothNormals(const std::vector<glm::vec3>& vertices,
                                              const std::vector<glm::vec3>& normals) {
    const size_t n = vertices.size();
    std::vector<glm::vec3> out(n, glm::vec3(0));
    // Vertices without a normal keep zero, so a short normals array is not read past its end.
    for (size_t i = 0; i < n && i < normals.size(); ++i) out[i] = normals[i];
    // Sorting indices instead of vertices puts equal positions next to each other while the output
    // keeps the mesh's order. The index tie-break fixes the order of summation, and so the
    // rounding, which std::sort alone would leave open.
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (Less(vertices[a], vertices[b])) return true;
        if (Less(vertices[b], vertices[a])) return false;
        return a < b;
    });
    for (size_t first = 0; first < n;) {
        size_t last = first + 1;
        while (last < n && vertices[order[last]] == vertices[order[first]]) ++last;
        if (last - first >= 2) {
            glm::vec3 sum(0);
            for (size_t k = first; k < last; ++k) sum += out[order[k]];
            float len = glm::length(sum);
            // At a cube corner, normals along x, y and z sum to (1, 1, 1) with length 1.732, which
            // gives about 0.577 per axis. Opposite normals cancel out and give zero instead of a
            // division by almost nothing.
            glm::vec3 smooth = len > 1e-5f ? sum / len : glm::vec3(0);
            for (size_t k = first; k < last; ++k) out[order[k]] = smooth;
        }
        first = last;
    }
    return out;
}

std::vector<glm::vec3> Outline::SmoothNormals(const engine::Mesh& mesh) {
    return SmoothNormals(mesh.vertices, mesh.normals);
}

const std::vector<glm::vec3>* Outline::Baked(const engine::Mesh& mesh) const {
    // Matches by object identity, so an equal copy of a mesh finds nothing, and stops at the
    // shorter of the two lists.
    for (size_t i = 0; i < bakeKeys.size() && i < bakeValues.size(); ++i)
        if (bakeKeys[i].get() == &mesh) return &bakeValues[i].data;
    return nullptr;
}

void Outline::StoreNormals(engine::Mesh& mesh) {
    // Registration comes first, so a mesh already handled by another Outline costs neither a bake
    // lookup nor a smoothing pass.
    if (!RegisterMesh(mesh.uid())) return;
    const auto* baked = Baked(mesh);
    mesh.SetUVs(3, baked ? *baked : SmoothNormals(mesh));
}

void Outline::InitOutline() {
    renderers.clear();
    for (auto* r : sceneObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        renderers.emplace_back(r);
    if (_usePrefMaterial) {
        // These are the tuning asset's own material objects, so a colour or width set through one
        // Outline shows on the others that use them. The other branch makes private copies.
        auto tuning = Pref<PrefGame>::Instance();
        outlineMaskMaterial = tuning ? tuning->_matOutlineMask : nullptr;
        outlineFillMaterial = tuning ? tuning->_matOutlineFill : nullptr;
        if (!outlineMaskMaterial || !outlineFillMaterial)
            engine::Log::Warning("Outline: the tuning asset has no outline materials");
    } else {
        auto copy = [](const char* path, const char* name) -> std::shared_ptr<engine::Material> {
            auto src = engine::Resources::Load<engine::Material>(path);
            auto m = src ? std::make_shared<engine::Material>(*src) : std::make_shared<engine::Material>();
            // Without a source asset the shader name is the part after the slash:
            // Materials/OutlineMask gives OutlineMask.
            if (!src) m->shader = std::string(path).substr(std::string(path).find('/') + 1);
            m->setName(name);
            return m;
        };
        outlineMaskMaterial = copy("Materials/OutlineMask", "OutlineMask (Instance)");
        outlineFillMaterial = copy("Materials/OutlineFill", "OutlineFill (Instance)");
    }
    if (_useTask) {
        engine::MeshRenderer* target = _meshTarget.get();
        if (target && target->mesh) {
            // Held weakly, so that a running worker does not keep a released mesh alive.
            std::weak_ptr<engine::Mesh> mesh = target->mesh;
            const engine::Mesh& m = *target->mesh;
            // The worker reads only these copies, made here on the main thread.
            auto vertices = std::make_shared<const std::vector<glm::vec3>>(m.vertices);
            auto normals = std::make_shared<const std::vector<glm::vec3>>(m.normals);
            const auto* baked = Baked(m);
            auto bakedCopy = baked ? std::make_shared<const std::vector<glm::vec3>>(*baked) : nullptr;
            const uint64_t uid = m.uid();
            {
                WorkerGate& g = Gate();
                std::lock_guard hold(g.lock);
                // Counted before the thread starts; counting inside it would let WaitForWorkers
                // return before the new worker had been seen.
                ++g.running;
            }
            std::thread([mesh, vertices, normals, bakedCopy, uid] {
                std::vector<glm::vec3> result;
                const bool fresh = RegisterMesh(uid);
                if (fresh) result = bakedCopy ? *bakedCopy : SmoothNormals(*vertices, *normals);
                WorkerGate& g = Gate();
                std::lock_guard hold(g.lock);
                // The test of open and the post share one hold of the lock, so the exit handler
                // cannot close the gate between them.
                if (fresh && g.open)
                    engine::Runtime::Post([mesh, result = std::move(result)]() mutable {
                        // Dropped when the mesh has gone meanwhile.
                        if (auto m = mesh.lock(); m && m->vertices.size() == result.size())
                            m->SetUVs(3, std::move(result));
                    });
                --g.running;
                g.done.notify_all();
            }).detach();
        }
    } else {
        LoadSmoothNormals();
    }
    needsUpdate = true;
}

void Outline::LoadSmoothNormals() {
    if (_meshTarget) {
        if (_meshTarget->mesh) StoreNormals(*_meshTarget->mesh);
        return;
    }
    for (auto* r : sceneObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->mesh) StoreNormals(*r->mesh);
}

std::vector<engine::MeshRenderer*> Outline::Targets() const {
    std::vector<engine::MeshRenderer*> out;
    auto take = [&](engine::MeshRenderer* r) {
        if (r && r->enabled()) out.push_back(r);
    };
    if (_meshTarget) {
        take(_meshTarget.get());
    } else {
        for (auto& r : renderers) take(r.get());
    }
    return out;
}

void Outline::AssingOutline() {
    for (auto* r : Targets())
        for (const auto& m : {outlineMaskMaterial, outlineFillMaterial})
            // A renderer that kept them while it was disabled does not take them twice.
            if (m && std::find(r->materials.begin(), r->materials.end(), m) == r->materials.end())
                r->materials.push_back(m);
}

void Outline::UpdateMaterialProperties() {
    if (!outlineMaskMaterial || !outlineFillMaterial) return;
    outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
    struct Row {
        float mask, fill;
        bool width;
    };
    // The row order follows the Mode values: OutlineHidden is 2 and takes mask 8 and fill 5 with
    // the set width. SilhouetteOnly, the last row, forces the width to 0.
    static constexpr Row rows[] = {{8, 8, true}, {8, 4, true}, {8, 5, true}, {4, 8, true}, {4, 5, false}};
    // A mode value outside the enum, for example 7, falls back to the nearest row, here 4.
    int k = std::clamp(int(outlineMode), 0, 4);
    outlineMaskMaterial->SetFloat("_ZTest", rows[k].mask);
    outlineFillMaterial->SetFloat("_ZTest", rows[k].fill);
    outlineFillMaterial->SetFloat("_OutlineWidth", rows[k].width ? outlineWidth : 0.0f);
}

void Outline::Bake() {
    std::vector<engine::MeshRenderer*> sources;
    if (_meshTarget)
        sources.push_back(_meshTarget.get());
    else
        sources = sceneObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    for (auto* r : sources) {
        // Renderers that share a mesh add it once, and meshes from an earlier bake keep their old
        // normals. The two pushes below belong together, since Baked pairs the lists by index.
        if (!r->mesh || std::find(bakeKeys.begin(), bakeKeys.end(), r->mesh) != bakeKeys.end()) continue;
        bakeKeys.push_back(r->mesh);
        bakeValues.push_back({SmoothNormals(*r->mesh)});
    }
}

void Outline::Awake() {
    if (_autoOutline) InitOutline();
}

void Outline::OnEnable() {
    AssingOutline();
    _assigned = true;
}

void Outline::Update() {
    if (!needsUpdate) return;
    needsUpdate = false;
    UpdateMaterialProperties();
}

void Outline::OnDisable() {
    for (auto* r : Targets())
        std::erase_if(r->materials, [&](const auto& m) {
            // The null test keeps empty material slots in place when this Outline's own materials
            // are null, as a null slot would otherwise compare equal.
            return m && (m == outlineMaskMaterial || m == outlineFillMaterial);
        });
    _assigned = false;
}

void Outline::OnDestroy() {
    if (_usePrefMaterial) return;
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Outline) {
    type.Method("InitOutline", &QXPackage::Vorlane::Outline::InitOutline);
    type.Method("Bake", &QXPackage::Vorlane::Outline::Bake);
}
