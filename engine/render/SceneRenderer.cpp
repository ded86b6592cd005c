#include "engine/render/SceneRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shading.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleSorter.h"
#include "engine/ui/UIModelView.h"

namespace engine {
namespace {

struct ClipVertex {
    glm::vec4 clip;
    Color color;
    glm::vec2 uv;
    float distance;
};

uint8_t Byte(float f) {
    return uint8_t(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255.0f + 0.5f));
}

// One camera's projection into device pixels, with the triangles it has taken.
class Projector {
public:
    Projector(const Camera& cam, int w, int h) : _w(float(w)), _h(float(h)) {
        _vx = cam.viewport.x * _w;
        _vy = cam.viewport.y * _h;
        _vw = cam.viewport.z * _w;
        _vh = cam.viewport.w * _h;
        view = cam.ViewMatrix();
        proj = cam.ProjectionMatrix(_vh > 0 ? _vw / _vh : 1.0f);
        viewProj = proj * view;
        cameraPosition = cam.transform()->position();
        cameraForward = cam.transform()->forward();
        cameraRight = cam.transform()->right();
        cameraUp = cam.transform()->up();
        orthographic = cam.orthographic;
        orthographicSize = cam.orthographicSize;
    }

    ClipVertex Make(const glm::vec3& world, const Color& c, const glm::vec2& uv) const {
        // One matrix for the clip position; the view distance is one row of the view matrix.
        glm::vec4 p(world, 1);
        float viewZ = view[0][2] * p.x + view[1][2] * p.y + view[2][2] * p.z + view[3][2];
        return {viewProj * p, c, uv, -viewZ};
    }

    // Clips against the near plane, culls, and hands the triangle to the sorter.
    void Emit(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int cull, int group, int order,
              const DeviceTexture* tex, TriangleSorter& sorter, bool depthTest = false) const {
        const ClipVertex* in[3] = {&a, &b, &c};
        // Whole triangle outside one side of the view volume.
        for (int axis = 0; axis < 3; ++axis) {
            bool allAbove = true, allBelow = true;
            for (auto* v : in) {
                allAbove = allAbove && v->clip[axis] > v->clip.w;
                allBelow = allBelow && v->clip[axis] < -v->clip.w;
            }
            if (allAbove || allBelow) return;
        }
        std::array<ClipVertex, 4> poly;
        int n = 0;
        for (int i = 0; i < 3; ++i) {
            const ClipVertex& p = *in[i];
            const ClipVertex& q = *in[(i + 1) % 3];
            float dp = p.clip.z + p.clip.w, dq = q.clip.z + q.clip.w;
            if (dp >= 0) poly[size_t(n++)] = p;
            if ((dp >= 0) != (dq >= 0) && n < 4) {
                float t = dp / (dp - dq);
                poly[size_t(n++)] = Lerp(p, q, t);
            }
        }
        if (n < 3) return;
        std::array<DeviceVertex, 4> dv;
        std::array<float, 4> z;
        float depth = 0;
        for (int i = 0; i < n; ++i) {
            dv[size_t(i)] = ToDevice(poly[size_t(i)]);
            z[size_t(i)] = ScreenDepth(poly[size_t(i)].clip);
            depth += poly[size_t(i)].distance;
        }
        depth /= float(n);
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const auto &p = dv[size_t(i)], &q = dv[size_t((i + 1) % n)];
            area += p.x * q.y - q.x * p.y;
        }
        // Clockwise on screen (y down) is a front face.
        if (cull == 2 && area < 0) return;
        if (cull == 1 && area > 0) return;
        sorter.Add(group, order, depth, tex, dv[0], dv[1], dv[2], {z[0], z[1], z[2]}, depthTest);
        if (n == 4) sorter.Add(group, order, depth, tex, dv[0], dv[2], dv[3], {z[0], z[2], z[3]}, depthTest);
    }

    // The depth the depth test compares: normalised device z, which is linear across the
    // screen for both projections (smaller is nearer).
    static float ScreenDepth(const glm::vec4& clip) {
        float w = clip.w == 0 ? 1e-6f : clip.w;
        return clip.z / w;
    }
    // Normalised device coordinates of a clip position (w of zero read as just above zero).
    static glm::vec2 Ndc(const glm::vec4& clip) {
        float w = clip.w == 0 ? 1e-6f : clip.w;
        return {clip.x / w, clip.y / w};
    }
    // Device pixel of a point in normalised device coordinates.
    glm::vec2 ToScreen(glm::vec2 ndc) const {
        return {_vx + (ndc.x * 0.5f + 0.5f) * _vw, _h - (_vy + (ndc.y * 0.5f + 0.5f) * _vh)};
    }

    // Everything the projection of a mesh depends on, for telling whether it would come out the same.
    template <class Key>
    void AddTo(Key& key) const {
        key.Add(view), key.Add(viewProj), key.Add(cameraPosition), key.Add(cameraForward);
        key.Add(orthographic), key.Add(orthographicSize);
        key.Add(_w), key.Add(_h), key.Add(_vx), key.Add(_vy), key.Add(_vw), key.Add(_vh);
    }

    glm::mat4 view, proj, viewProj;
    glm::vec3 cameraPosition, cameraForward, cameraRight, cameraUp;
    bool orthographic = false;
    float orthographicSize = 5.0f;

private:
    static ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
        return {a.clip + (b.clip - a.clip) * t, Color::Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t,
                a.distance + (b.distance - a.distance) * t};
    }
    DeviceVertex ToDevice(const ClipVertex& v) const { return ToDevice(ToScreen(Ndc(v.clip)), v); }

public:
    static DeviceVertex ToDevice(glm::vec2 screen, const ClipVertex& v) {
        DeviceVertex d;
        d.x = screen.x;
        d.y = screen.y;
        d.r = Byte(v.color.r);
        d.g = Byte(v.color.g);
        d.b = Byte(v.color.b);
        d.a = Byte(v.color.a);
        d.u = v.uv.x;
        d.v = v.uv.y;
        return d;
    }

private:
    float _w, _h, _vx, _vy, _vw, _vh;
};

bool OnLayer(const Camera& cam, const Component* c) {
    int layer = c->sceneObject()->layer();
    return layer < 0 || layer > 31 || (cam.cullingMask & (1 << layer)) != 0;
}

int GroupOf(const Material* m) {
    if (!m) return TriangleSorter::Opaque;
    if (m->renderQueue >= 2500) return TriangleSorter::Transparent;
    return m->renderQueue < 2000 ? TriangleSorter::Background : TriangleSorter::Opaque;
}

const DeviceTexture* MainTexture(RenderDevice& device, const Material* m, bool gray = false) {
    if (!m) return nullptr;
    auto it = m->textures.find("_MainTex");
    if (it == m->textures.end() || !it->second) return nullptr;
    return TextureCache::Get(device, it->second, gray).get();
}

// What one material of a renderer draws: the surface itself, or one of the
// outline's two passes. The mask keeps the model in front of its outline: it
// draws the model's own surface again over the fill (depth-tested where the
// device keeps depth, so what stands in front of the model stays in front).
// The fill is the model pushed out along the smoothed normals of texture set 3
// (the normals when the mesh has none), its back faces in one flat colour,
// depth-tested when "_ZTest" is 4 (less or equal) and drawn over everything
// otherwise; the CPU renderer has no "greater" test, so 5 draws as 8 (always).
enum class MeshPass { Surface, OutlineMask, OutlineFill };

MeshPass PassOf(const Material* m) {
    if (!m) return MeshPass::Surface;
    if (m->shader == "OutlineMask") return MeshPass::OutlineMask;
    if (m->shader == "OutlineFill") return MeshPass::OutlineFill;
    return MeshPass::Surface;
}

// What a pass draws with, worked out once per pass from its materials.
struct PassLook {
    MeshPass pass;
    ShaderKind kind;
    const DeviceTexture* tex;
    Color base, team;
    int cull, group, order;
    bool depthTest;
    float push;
};

PassLook LookOf(RenderDevice& device, const MeshRenderer& r, const Mesh* mesh, const Material* passMat) {
    const MeshPass pass = PassOf(passMat);
    // The mask shows the model as its first material draws it.
    const Material* mat = pass == MeshPass::OutlineMask ? r.sharedMaterial().get() : passMat;
    ShaderKind kind = mat ? Shading::KindOf(mat->shader) : ShaderKind::Lit;
    const DeviceTexture* tex =
        Shading::UsesTexture(kind) && !mesh->uv.empty() ? MainTexture(device, mat) : nullptr;
    Color base = Shading::BaseColor(kind, mat);
    Color team = kind == ShaderKind::TeamColor ? Shading::TeamColorOf(mat) : Color::White();
    int cull = Shading::CullMode(mat);
    int group = kind == ShaderKind::TeamColor ? TriangleSorter::Opaque : GroupOf(mat);
    int order = r.sortingOrder;
    bool depthTest = false;
    float push = 0;
    if (pass != MeshPass::Surface) {
        group = TriangleSorter::Outline;
        order = pass == MeshPass::OutlineFill ? 0 : 1;
        depthTest = pass == MeshPass::OutlineMask || int(passMat->GetFloat("_ZTest", 8)) == 4;
        if (pass == MeshPass::OutlineFill) {
            cull = 1;
            push = passMat->GetFloat("_OutlineWidth", 0) / 1000.0f;
        }
    }
    return {pass, kind, tex, base, team, cull, group, order, depthTest, push};
}

// Projects, culls and shades the pass's faces into the sorter.
void ProjectPass(const Projector& pr, const glm::mat4& model, const Mesh* mesh, const PassLook& look,
                 std::pair<size_t, size_t> range, const SceneLighting& light, TriangleSorter& sorter) {
    const ShaderKind kind = look.kind;
    const DeviceTexture* tex = look.tex;
    const Color base = look.base, team = look.team;
    const int cull = look.cull, group = look.group, order = look.order;
    const bool depthTest = look.depthTest;
    const float push = look.push;
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    size_t n = mesh->vertices.size();
    bool hasNormals = mesh->normals.size() == n, hasColors = mesh->colors.size() == n,
         hasUv = mesh->uv.size() == n;
    bool lit = Shading::IsLit(kind);

    // A vertex's shaded colour depends on the vertex alone unless it is lit by its face's normal.
    const bool perVertexColor = !lit || hasNormals;

    thread_local std::vector<glm::vec3> world;
    thread_local std::vector<ClipVertex> clip;
    // Worked out once per vertex, when a face that reaches them first needs them: the screen
    // position (faces that reach the cull test), the shaded colour, and the device vertex
    // with its depth (faces wholly in front of the near plane).
    thread_local std::vector<glm::vec2> ndc, screen;
    thread_local std::vector<DeviceVertex> deviceVertex;
    thread_local std::vector<float> screenDepth;
    thread_local std::vector<uint8_t> done;
    enum : uint8_t { kProjected = 1, kShaded = 2, kOnDevice = 4 };
    world.resize(n);
    clip.resize(n);
    ndc.resize(n);
    screen.resize(n);
    deviceVertex.resize(n);
    screenDepth.resize(n);
    done.assign(n, 0);
    // Which sides of the view volume every vertex lies beyond (bit 2k: above axis k, 2k+1: below).
    unsigned outsideAll = 0x3F;
    const bool hasUv3 = mesh->uv3.size() == n;
    for (size_t i = 0; i < n; ++i) {
        world[i] = glm::vec3(model * glm::vec4(mesh->vertices[i], 1));
        if (push != 0) {
            // Pushed out by a width in thousandths of the view depth, so it looks the same at any distance.
            glm::vec3 dir = hasUv3 ? mesh->uv3[i] : hasNormals ? mesh->normals[i] : glm::vec3(0);
            dir = normalMatrix * dir;
            float len = glm::length(dir);
            if (len > 0) {
                float depth = pr.orthographic
                                  ? pr.orthographicSize * 2
                                  : std::abs(glm::dot(world[i] - pr.cameraPosition, pr.cameraForward));
                world[i] += dir / len * (depth * push);
            }
        }
        glm::vec2 uv = hasUv ? glm::vec2(mesh->uv[i].x, 1 - mesh->uv[i].y) : glm::vec2(0);
        clip[i] = pr.Make(world[i], Color::White(), uv);
        const glm::vec4& c = clip[i].clip;
        unsigned outside = 0;
        for (int axis = 0; axis < 3; ++axis)
            outside |= unsigned(c[axis] > c.w) << (2 * axis) | unsigned(c[axis] < -c.w) << (2 * axis + 1);
        outsideAll &= outside;
    }
    // A mesh wholly beyond one side of the view is skipped whole: each of its faces would be.
    if (outsideAll != 0) return;
    auto project = [&](size_t k) {
        if (done[k] & kProjected) return;
        done[k] |= kProjected;
        ndc[k] = Projector::Ndc(clip[k].clip);
        screen[k] = pr.ToScreen(ndc[k]);
    };
    auto shade = [&](size_t k, const glm::vec3& faceNormal) {
        glm::vec3 nrm = faceNormal;
        if (lit && hasNormals) {
            nrm = normalMatrix * mesh->normals[k];
            float len = glm::length(nrm);
            nrm = len > 0 ? nrm / len : glm::vec3(0);
        }
        return Shading::Shade(kind, team, base, hasColors ? mesh->colors[k] : Color::White(), nrm,
                              clip[k].distance, light);
    };
    // The vertex's own colour, shaded once.
    auto shadeVertex = [&](size_t k) {
        if (done[k] & kShaded) return;
        done[k] |= kShaded;
        clip[k].color = shade(k, glm::vec3(0));
    };
    auto onDevice = [&](size_t k) {
        if (done[k] & kOnDevice) return;
        done[k] |= kOnDevice;
        shadeVertex(k);
        deviceVertex[k] = Projector::ToDevice(screen[k], clip[k]);
        screenDepth[k] = Projector::ScreenDepth(clip[k].clip);
    };
    const auto& tris = mesh->triangles;
    for (size_t t = range.first; t + 2 < range.second; t += 3) {
        size_t i[3] = {size_t(tris[t]), size_t(tris[t + 1]), size_t(tris[t + 2])};
        if (i[0] >= n || i[1] >= n || i[2] >= n) continue;
        // Faces that cannot be drawn are dropped before they are shaded: wholly
        // outside one side of the view, or facing away when in front of the camera.
        const glm::vec4 &ca = clip[i[0]].clip, &cb = clip[i[1]].clip, &cc = clip[i[2]].clip;
        bool outside = false;
        for (int axis = 0; axis < 3 && !outside; ++axis)
            outside = (ca[axis] > ca.w && cb[axis] > cb.w && cc[axis] > cc.w) ||
                      (ca[axis] < -ca.w && cb[axis] < -cb.w && cc[axis] < -cc.w);
        if (outside) continue;
        for (size_t k : i) project(k);
        if (cull != 0 && ca.w > 0 && cb.w > 0 && cc.w > 0) {
            // Winding in normalised device coordinates (y up): positive is counter-clockwise on screen.
            float ax = ndc[i[0]].x, ay = ndc[i[0]].y, bx = ndc[i[1]].x, by = ndc[i[1]].y, cx = ndc[i[2]].x,
                  cy = ndc[i[2]].y;
            float ndcArea = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
            if ((cull == 2 && ndcArea > 0) || (cull == 1 && ndcArea < 0)) continue;
        }
        // In front of the near plane: the triangle goes to the sorter as it is, its screen
        // winding known before it is shaded.
        const bool whole = ca.z + ca.w >= 0 && cb.z + cb.w >= 0 && cc.z + cc.w >= 0;
        if (whole && cull != 0) {
            float area = 0;
            for (int k = 0; k < 3; ++k) {
                const glm::vec2 &p = screen[i[k]], &q = screen[i[(k + 1) % 3]];
                area += p.x * q.y - q.x * p.y;
            }
            if ((cull == 2 && area < 0) || (cull == 1 && area > 0)) continue;
        }
        const float depth = (clip[i[0]].distance + clip[i[1]].distance + clip[i[2]].distance) / 3.0f;
        if (whole && perVertexColor) {
            for (size_t k : i) onDevice(k);
            sorter.Add(group, order, depth, tex, deviceVertex[i[0]], deviceVertex[i[1]], deviceVertex[i[2]],
                       {screenDepth[i[0]], screenDepth[i[1]], screenDepth[i[2]]}, depthTest);
            continue;
        }
        ClipVertex v[3];
        if (perVertexColor) {
            for (int k = 0; k < 3; ++k) {
                shadeVertex(i[k]);
                v[k] = clip[i[k]];
            }
        } else {
            glm::vec3 cr = glm::cross(world[i[1]] - world[i[0]], world[i[2]] - world[i[0]]);
            // Left-handed world: the normal of a clockwise face points at its viewer.
            float len = glm::length(cr);
            const glm::vec3 faceNormal = len > 0 ? cr / len : glm::vec3(0);
            for (int k = 0; k < 3; ++k) {
                v[k] = clip[i[k]];
                v[k].color = shade(i[k], faceNormal);
            }
        }
        if (!whole) {
            pr.Emit(v[0], v[1], v[2], cull, group, order, tex, sorter, depthTest);
            continue;
        }
        DeviceVertex dv[3];
        float z[3];
        for (int k = 0; k < 3; ++k) {
            dv[k] = Projector::ToDevice(screen[i[k]], v[k]);
            z[k] = Projector::ScreenDepth(v[k].clip);
        }
        sorter.Add(group, order, depth, tex, dv[0], dv[1], dv[2], z, depthTest);
    }
}

// The triangles a pass of a renderer gave one camera, kept while everything they
// came from stays the same: the camera, the renderer's matrix, its materials' look,
// the lighting and every array of the mesh (compared bit for bit, as meshes are
// written in place). A pass whose inputs came back the same once is projected again
// and its triangles kept; from then on they are reused until an input changes.
class KeptPasses {
public:
    struct Pass {
        std::vector<uint32_t> key;
        bool kept = false;
        uint64_t used = 0;
        std::vector<glm::vec3> vertices, normals, uv3;
        std::vector<Color> colors;
        std::vector<glm::vec2> uv;
        std::vector<int32_t> triangles;
        std::vector<TriangleSorter::Tri> tris;
    };

    // The keeping of one pass of a renderer for the camera being drawn.
    Pass& Of(const Camera* camera, const MeshRenderer* r, size_t pass) {
        Pass& p = _passes[{camera, r, pass}];
        p.used = _frame;
        return p;
    }
    // Once per camera drawn: passes not drawn for a while are forgotten.
    void EndCamera() {
        if (++_frame % 64 != 0) return;
        std::erase_if(_passes, [&](const auto& kv) { return kv.second.used + 64 < _frame; });
    }

    static bool SameArrays(const Pass& p, const Mesh& m) {
        return Same(p.vertices, m.vertices) && Same(p.normals, m.normals) && Same(p.uv3, m.uv3) &&
               Same(p.colors, m.colors) && Same(p.uv, m.uv) && Same(p.triangles, m.triangles);
    }
    static void KeepArrays(Pass& p, const Mesh& m) {
        p.vertices = m.vertices;
        p.normals = m.normals;
        p.uv3 = m.uv3;
        p.colors = m.colors;
        p.uv = m.uv;
        p.triangles = m.triangles;
    }
    static void DropArrays(Pass& p) {
        p.kept = false;
        p.vertices.clear();
        p.normals.clear();
        p.uv3.clear();
        p.colors.clear();
        p.uv.clear();
        p.triangles.clear();
        p.tris.clear();
    }

private:
    template <class T>
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
    struct Id {
        const Camera* camera;
        const MeshRenderer* renderer;
        size_t pass;
        bool operator==(const Id&) const = default;
    };
    struct IdHash {
        size_t operator()(const Id& id) const {
            size_t h = std::hash<const void*>()(id.camera);
            h = h * 31 + std::hash<const void*>()(id.renderer);
            return h * 31 + id.pass;
        }
    };
    std::unordered_map<Id, Pass, IdHash> _passes;
    uint64_t _frame = 1;
};

KeptPasses& Kept() {
    static KeptPasses kept;
    return kept;
}

// Every input of a pass but the mesh's arrays, as bits.
class PassKey {
public:
    void Add(float f) { _words.push_back(std::bit_cast<uint32_t>(f)); }
    void Add(int i) { _words.push_back(uint32_t(i)); }
    void Add(bool b) { _words.push_back(b ? 1u : 0u); }
    void Add(uint64_t u) {
        _words.push_back(uint32_t(u));
        _words.push_back(uint32_t(u >> 32));
    }
    void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    void Add(const glm::vec3& v) {
        for (int i = 0; i < 3; ++i) Add(v[i]);
    }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const glm::mat4& m) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) Add(m[c][r]);
    }
    std::vector<uint32_t>& words() { return _words; }

private:
    std::vector<uint32_t> _words;
};

// One pass of one renderer in a camera's mesh work: what it is drawn with, worked
// out on the calling thread, then projected (on any thread) into a sorter.
struct PassJob {
    const Mesh* mesh = nullptr;
    PassLook look{};
    glm::mat4 model{1};
    std::pair<size_t, size_t> range;
    KeptPasses::Pass* kept = nullptr;
    PassKey key;
    bool sameKey = false;
    // What the projection gave: the kept triangles again, or a range of its sorter.
    bool reused = false;
    size_t first = 0, last = 0;
};

void PreparePass(std::vector<PassJob>& jobs, size_t& count, RenderDevice& device, const Projector& pr,
                 const Camera& camera, const MeshRenderer& r, const Mesh* mesh, size_t passIndex,
                 const Material* passMat, std::pair<size_t, size_t> range, const SceneLighting& light) {
    if (jobs.size() <= count) jobs.resize(count + 1);
    PassJob& job = jobs[count++];
    job.mesh = mesh;
    job.look = LookOf(device, r, mesh, passMat);
    job.model = r.transform()->localToWorldMatrix();
    job.range = range;
    job.reused = false;
    const PassLook& look = job.look;
    PassKey& key = job.key;
    key.words().clear();
    key.Add(job.model);
    pr.AddTo(key);
    key.Add(mesh);
    key.Add(mesh->uid());
    key.Add(int(look.pass)), key.Add(int(look.kind)), key.Add(look.tex), key.Add(look.base),
        key.Add(look.team);
    key.Add(look.cull), key.Add(look.group), key.Add(look.order), key.Add(look.depthTest), key.Add(look.push);
    key.Add(light.ambient), key.Add(light.hasLight), key.Add(light.toLight), key.Add(light.lightColor);
    key.Add(light.fog), key.Add(light.fogMode), key.Add(light.fogDensity), key.Add(light.fogStart);
    key.Add(light.fogEnd), key.Add(light.fogColor);
    key.Add(uint64_t(range.first)), key.Add(uint64_t(range.second));
    job.kept = &Kept().Of(&camera, &r, passIndex);
    job.sameKey = job.kept->key == key.words();
}

// Touches nothing but the job, its own keeping and the sorter given.
void RunPass(PassJob& job, const Projector& pr, const SceneLighting& light, TriangleSorter& sorter) {
    KeptPasses::Pass& kept = *job.kept;
    if (job.sameKey && kept.kept && KeptPasses::SameArrays(kept, *job.mesh)) {
        job.reused = true;
        return;
    }
    job.first = sorter.size();
    ProjectPass(pr, job.model, job.mesh, job.look, job.range, light, sorter);
    job.last = sorter.size();
    if (job.sameKey && !kept.kept) {
        // The second time in a row: keep what it gave.
        KeptPasses::KeepArrays(kept, *job.mesh);
        kept.tris.assign(sorter.data() + job.first, sorter.data() + job.last);
        kept.kept = true;
        return;
    }
    // Something changed: wait for it to come back the same before keeping anything.
    if (kept.kept || !job.sameKey) KeptPasses::DropArrays(kept);
    kept.key.swap(job.key.words());
}

// Each material draws its sub-mesh; materials beyond the last sub-mesh draw the
// last one again (how the outline's passes are added to a renderer).
void PrepareMesh(std::vector<PassJob>& jobs, size_t& count, RenderDevice& device, const Projector& pr,
                 const Camera& camera, const MeshRenderer& r, const SceneLighting& light) {
    const Mesh* mesh = r.mesh.get();
    if (!mesh || mesh->vertices.empty()) return;
    const int subMeshes = mesh->subMeshCount();
    if (r.materials.empty()) {
        PreparePass(jobs, count, device, pr, camera, r, mesh, 0, nullptr, mesh->SubMeshRange(0), light);
        return;
    }
    for (size_t i = 0; i < r.materials.size(); ++i)
        PreparePass(jobs, count, device, pr, camera, r, mesh, i, r.materials[i].get(),
                    mesh->SubMeshRange(std::min(int(i), subMeshes - 1)), light);
}

// The meshes' triangles, in the renderers' order whatever the number of threads:
// spread over the device's threads in runs of passes, each run into a sorter of
// its own, then taken into the camera's sorter run by run.
void DrawMeshes(RenderDevice& device, const Projector& pr, const Camera& camera,
                const std::vector<MeshRenderer*>& meshes, const SceneLighting& light,
                TriangleSorter& sorter) {
    thread_local std::vector<PassJob> jobs;
    size_t count = 0;
    for (auto* m : meshes)
        if (OnLayer(camera, m)) PrepareMesh(jobs, count, device, pr, camera, *m, light);
    const size_t runs = std::min(count, size_t(std::max(device.parallelism(), 1)) * 4);
    if (runs <= 1 || device.parallelism() <= 1) {
        for (size_t i = 0; i < count; ++i) {
            RunPass(jobs[i], pr, light, sorter);
            if (jobs[i].reused) sorter.Append(jobs[i].kept->tris.data(), jobs[i].kept->tris.size());
        }
        return;
    }
    thread_local std::vector<TriangleSorter> runSorters;
    if (runSorters.size() < runs) runSorters.resize(runs);
    // This thread's lists, named here: inside the job a thread-local name is the running thread's own.
    std::vector<PassJob>& passes = jobs;
    std::vector<TriangleSorter>& sorters = runSorters;
    device.RunParallel(int(runs), [&](int k) {
        TriangleSorter& own = sorters[size_t(k)];
        own.Clear();
        for (size_t i = count * size_t(k) / runs; i < count * size_t(k + 1) / runs; ++i)
            RunPass(passes[i], pr, light, own);
    });
    for (size_t k = 0; k < runs; ++k)
        for (size_t i = count * k / runs; i < count * (k + 1) / runs; ++i) {
            const PassJob& job = jobs[i];
            if (job.reused)
                sorter.Append(job.kept->tris.data(), job.kept->tris.size());
            else
                sorter.Append(runSorters[k].data() + job.first, job.last - job.first);
        }
}

void EmitQuad(const Projector& pr, const glm::vec3 (&p)[4], const Color (&c)[4], const glm::vec2 (&uv)[4],
              int order, const DeviceTexture* tex, TriangleSorter& sorter) {
    ClipVertex v[4];
    for (int k = 0; k < 4; ++k) v[k] = pr.Make(p[k], c[k], uv[k]);
    pr.Emit(v[0], v[1], v[2], 0, TriangleSorter::Transparent, order, tex, sorter);
    pr.Emit(v[0], v[2], v[3], 0, TriangleSorter::Transparent, order, tex, sorter);
}

void DrawSprite(RenderDevice& device, const Projector& pr, const SpriteRenderer& r, TriangleSorter& sorter) {
    const Sprite* s = r.sprite.get();
    if (!s) return;
    glm::vec4 px = s->PixelRect();
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    float w = px.z / ppu, h = px.w / ppu;
    if (r.size.x > 0 && r.size.y > 0) w = r.size.x, h = r.size.y;
    float x0 = -s->pivot.x * w, x1 = x0 + w, y0 = -s->pivot.y * h, y1 = y0 + h;
    const DeviceTexture* tex = TextureCache::Get(device, s->texture).get();
    float tw = s->texture && s->texture->width > 0 ? float(s->texture->width) : 1;
    float th = s->texture && s->texture->height > 0 ? float(s->texture->height) : 1;
    float u0 = px.x / tw, u1 = (px.x + px.z) / tw, vTop = px.y / th, vBottom = (px.y + px.w) / th;
    if (r.flipX) std::swap(u0, u1);
    const Transform* t = r.transform();
    glm::vec3 p[4] = {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y1, 0}),
                      t->TransformPoint({x1, y1, 0}), t->TransformPoint({x1, y0, 0})};
    Color c[4] = {r.color, r.color, r.color, r.color};
    glm::vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    EmitQuad(pr, p, c, uv, r.sortingOrder, tex, sorter);
}

void DrawLine(const Projector& pr, const LineRenderer& r, TriangleSorter& sorter) {
    size_t n = r.positions.size();
    if (n < 2) return;
    std::vector<glm::vec3> pts(n);
    for (size_t i = 0; i < n; ++i)
        pts[i] = r.useWorldSpace ? r.positions[i] : r.transform()->TransformPoint(r.positions[i]);
    if (r.loop) pts.push_back(pts.front());
    size_t m = pts.size();
    Color tint = r.sharedMaterial ? r.sharedMaterial->color : Color::White();
    auto at = [&](size_t i, float& width, Color& color) {
        float f = m > 1 ? float(i) / float(m - 1) : 0;
        width = r.startWidth + (r.endWidth - r.startWidth) * f;
        color = Color::Lerp(r.startColor, r.endColor, f) * tint;
    };
    for (size_t i = 0; i + 1 < m; ++i) {
        glm::vec3 a = pts[i], b = pts[i + 1];
        glm::vec3 dir = b - a;
        if (glm::dot(dir, dir) <= 0) continue;
        glm::vec3 toCam = pr.orthographic ? -pr.cameraForward : pr.cameraPosition - (a + b) * 0.5f;
        glm::vec3 side = glm::cross(dir, toCam);
        float len = glm::length(side);
        if (len <= 0) continue;
        side /= len;
        float wa, wb;
        Color ca, cb;
        at(i, wa, ca);
        at(i + 1, wb, cb);
        glm::vec3 p[4] = {a - side * (wa * 0.5f), a + side * (wa * 0.5f), b + side * (wb * 0.5f),
                          b - side * (wb * 0.5f)};
        Color c[4] = {ca, ca, cb, cb};
        glm::vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        EmitQuad(pr, p, c, uv, r.sortingOrder, nullptr, sorter);
    }
}

void DrawParticles(RenderDevice& device, const Projector& pr, const ParticleSystem& ps,
                   TriangleSorter& sorter) {
    if (ps.particles().empty()) return;
    const Material* mat = ps.material.get();
    const DeviceTexture* tex = MainTexture(device, mat);
    Color tint = mat ? mat->color : Color::White();
    for (auto& p : ps.particles()) {
        glm::vec3 c = ps.simulateInWorldSpace ? p.position : ps.transform()->TransformPoint(p.position);
        glm::vec3 r = pr.cameraRight * (p.startSize * 0.5f), u = pr.cameraUp * (p.startSize * 0.5f);
        glm::vec3 q[4] = {c - r - u, c - r + u, c + r + u, c + r - u};
        Color col = ps.ColorOf(p) * tint;
        Color cs[4] = {col, col, col, col};
        glm::vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        EmitQuad(pr, q, cs, uv, ps.sortingOrder, tex, sorter);
    }
}

Color ClearColor(const Camera& cam) {
    if (cam.clearFlags == CameraClear::Skybox && RenderSettings::skybox) return RenderSettings::skybox->color;
    return cam.backgroundColor;
}

}  // namespace

SceneRenderer::Drawables SceneRenderer::Drawables::Collect() {
    // What kind of drawable each component class is, found out once per class: the
    // frame walks every component of the scene, most of which draw nothing.
    enum Kind { NotDrawn, MeshKind, SpriteKind, LineKind, ParticlesKind };
    thread_local std::unordered_map<const std::type_info*, Kind> kinds;
    auto kindOf = [](Component* p) {
        auto [it, added] = kinds.try_emplace(&typeid(*p), NotDrawn);
        if (added)
            it->second = dynamic_cast<MeshRenderer*>(p)     ? MeshKind
                         : dynamic_cast<SpriteRenderer*>(p) ? SpriteKind
                         : dynamic_cast<LineRenderer*>(p)   ? LineKind
                         : dynamic_cast<ParticleSystem*>(p) ? ParticlesKind
                                                            : NotDrawn;
        return it->second;
    };
    Drawables d;
    thread_local std::vector<SceneObject*> all;
    all.clear();
    detail::CollectObjects(all, false);
    for (auto* o : all)
        for (auto& c : o->components()) {
            if (!c->isLive() || c->isDestroyPending()) continue;
            Component* p = c.get();
            switch (kindOf(p)) {
                case MeshKind:
                    // The 3D views inside the UI draw their own meshes.
                    if (UIModelView::InAnyView(p)) break;
                    d.meshes.push_back(static_cast<MeshRenderer*>(p));
                    break;
                case SpriteKind:
                    d.sprites.push_back(static_cast<SpriteRenderer*>(p));
                    break;
                case LineKind:
                    d.lines.push_back(static_cast<LineRenderer*>(p));
                    break;
                case ParticlesKind:
                    d.particles.push_back(static_cast<ParticleSystem*>(p));
                    break;
                case NotDrawn:
                    break;
            }
        }
    return d;
}

size_t SceneRenderer::RenderCamera(DrawList& out, const Camera& cam, int w, int h, const Drawables& d) {
    Projector pr(cam, w, h);
    DeviceRect vp;
    vp.x = int(cam.viewport.x * float(w));
    vp.width = int(cam.viewport.z * float(w));
    vp.height = int(cam.viewport.w * float(h));
    vp.y = h - int(cam.viewport.y * float(h)) - vp.height;
    out.SetClip(vp);
    if (cam.clearFlags == CameraClear::Skybox || cam.clearFlags == CameraClear::SolidColor) {
        out.Flush();
        out.device().Clear(ClearColor(cam));
    }
    if (out.device().hasDepthBuffer()) {
        out.Flush();
        out.device().ClearDepth();
    }
    SceneLighting light = SceneLighting::Current();
    thread_local TriangleSorter sorter;
    RenderDevice& device = out.device();
    DrawMeshes(device, pr, cam, d.meshes, light, sorter);
    for (auto* s : d.sprites)
        if (OnLayer(cam, s)) DrawSprite(device, pr, *s, sorter);
    for (auto* l : d.lines)
        if (OnLayer(cam, l)) DrawLine(pr, *l, sorter);
    for (auto* p : d.particles)
        if (OnLayer(cam, p)) DrawParticles(device, pr, *p, sorter);
    Kept().EndCamera();
    size_t count = sorter.size();
    sorter.Flush(out);
    out.SetClip(std::nullopt);
    return count;
}

}  // namespace engine
