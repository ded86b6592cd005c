// Writes the low-poly meshes of the map as engine.Mesh assets: planets (per
// planet cell kind), buildings (per BuildingType), ships (per ShipType in play;
// the Warden is a ring station, not a hull) and environment cells (asteroid,
// gas, ice, comet, star, black hole). Faces are flat-shaded (three vertices
// each, the face normal on all three) and wind clockwise seen from outside.
// The many small environment pieces (rocks, gas puffs) stay at a few dozen
// faces each, since a large map shows hundreds of them at once.
// Vertex colours carry the look; in team meshes the alpha is the team mask of
// the "TeamColor" shader (1: tinted by the team colour, 0: kept); the others
// (planets but the Warden's, environment) are opaque for the "Lit" shader.
// The materials for both kinds are written too. One unit is about one map cell.
//
// Usage: GenMeshes <generated resource dir> [<resource dir>]
// Writes Meshes/Planets/<kind>.json, Meshes/Buildings/<type>.json,
// Meshes/Ships/<type>.json, Meshes/Environment/<kind>.json and
// Materials/TeamColor.json, Materials/Environment.json, Materials/Glow.json,
// and the map's object templates that show them: Object/Ship/ship_<type>_<n>
// (designs 1 to 3), Object/Planet/planet_<kind>_<no>_<variant> and
// Object/Building/bd_<type>, each a root with a child "model" that draws the
// mesh; ships and buildings carry the team colour set that paints the model.
// The battle templates that ship rows name (_battleTemplate) are the ships of
// the detailed battle scene (see BattleTemplate).
// Given the resource folder, any other template that a ship, building, planet
// or environment row names gets a plain object drawing its kind's mesh with the
// kind's material (team or environment).
// The map's selection pieces and effects are written too: move, conquest and
// target markers (Object/Marker/*), the pulse shot, missile and beams
// (Object/Bullet/*) and the particle effects of a new ship, a revealed cell, a
// new building and a destroyed unit (Object/Effect/*), with their materials.
#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/GameEnums.h"
#include "tools/ArtCanvas.h"

namespace {

namespace fs = std::filesystem;
using art::Rgba;
using glm::vec3;
using QXPackage::Vorlane::BuildingType;

class MeshBuilder {
public:
    std::vector<vec3> vertices, normals;
    std::vector<Rgba> colours;
    std::vector<int> triangles;

    // A face; turned round when its normal does not point away from inside.
    void Tri(vec3 a, vec3 b, vec3 c, Rgba colour, vec3 inside) {
        vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
        Face(a, b, c, colour);
    }
    // A face exactly as wound.
    void Face(vec3 a, vec3 b, vec3 c, Rgba colour) {
        vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        if (len <= 1e-9f) return;
        n /= len;
        for (vec3 p : {a, b, c}) {
            triangles.push_back(int(vertices.size()));
            vertices.push_back(p);
            normals.push_back(n);
            colours.push_back(colour);
        }
    }
    // A flat face seen from both sides.
    void TwoSided(vec3 a, vec3 b, vec3 c, Rgba colour) {
        Face(a, b, c, colour);
        Face(a, c, b, colour);
    }

    // A sphere from a subdivided icosahedron; colourOf gets the face's unit direction and index.
    void Sphere(vec3 centre, float radius, int subdivisions, const std::function<Rgba(vec3, int)>& colourOf,
                float roughness = 0, uint32_t seed = 1) {
        const float t = 1.6180340f;
        std::vector<vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
        std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
        for (auto& p : v) p = glm::normalize(p);
        for (int s = 0; s < subdivisions; ++s) {
            std::map<std::pair<int, int>, int> mids;
            auto mid = [&](int a, int b) {
                auto key = std::minmax(a, b);
                if (auto it = mids.find(key); it != mids.end()) return it->second;
                v.push_back(glm::normalize(v[size_t(a)] + v[size_t(b)]));
                return mids[key] = int(v.size()) - 1;
            };
            std::vector<std::array<int, 3>> next;
            for (auto& tri : f) {
                int a = mid(tri[0], tri[1]), b = mid(tri[1], tri[2]), c = mid(tri[2], tri[0]);
                next.push_back({tri[0], a, c});
                next.push_back({tri[1], b, a});
                next.push_back({tri[2], c, b});
                next.push_back({a, b, c});
            }
            f = std::move(next);
        }
        std::vector<float> r(v.size(), radius);
        if (roughness > 0)
            for (size_t i = 0; i < v.size(); ++i)
                r[i] = radius * (1.0f + roughness * (art::Hash01(seed * 7919u + uint32_t(i)) * 2 - 1));
        for (size_t i = 0; i < f.size(); ++i) {
            auto& tri = f[i];
            vec3 dir = glm::normalize(v[size_t(tri[0])] + v[size_t(tri[1])] + v[size_t(tri[2])]);
            Tri(centre + v[size_t(tri[0])] * r[size_t(tri[0])],
                centre + v[size_t(tri[1])] * r[size_t(tri[1])],
                centre + v[size_t(tri[2])] * r[size_t(tri[2])], colourOf(dir, int(i)), centre);
        }
    }
    void Sphere(vec3 centre, float radius, int subdivisions, Rgba colour) {
        Sphere(centre, radius, subdivisions, [=](vec3, int) { return colour; });
    }

    // A frustum along an axis: radius r0 at base, r1 at base + axis (0 makes a cone).
    void Prism(vec3 base, vec3 axis, float r0, float r1, int sides, Rgba colour, Rgba cap) {
        vec3 dir = glm::normalize(axis);
        vec3 side = std::abs(dir.y) < 0.9f ? glm::normalize(glm::cross(dir, vec3(0, 1, 0)))
                                           : glm::normalize(glm::cross(dir, vec3(1, 0, 0)));
        vec3 up = glm::cross(side, dir);
        vec3 inside = base + axis * 0.5f, top = base + axis;
        auto ring = [&](vec3 centre, float r, int i) {
            float a = 6.2831853f * float(i) / float(sides);
            return centre + (side * std::cos(a) + up * std::sin(a)) * r;
        };
        for (int i = 0; i < sides; ++i) {
            vec3 a0 = ring(base, r0, i), a1 = ring(base, r0, i + 1), b0 = ring(top, r1, i),
                 b1 = ring(top, r1, i + 1);
            Tri(a0, a1, b1, colour, inside);
            if (r1 > 0) Tri(a0, b1, b0, colour, inside);
            Tri(base, a0, a1, cap, inside);
            if (r1 > 0) Tri(top, b0, b1, cap, inside);
        }
    }
    void Box(vec3 lo, vec3 hi, Rgba colour) {
        vec3 c = (lo + hi) * 0.5f;
        vec3 p[8];
        for (int i = 0; i < 8; ++i) p[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const int q[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (auto& f : q) {
            Tri(p[f[0]], p[f[1]], p[f[2]], colour, c);
            Tri(p[f[0]], p[f[2]], p[f[3]], colour, c);
        }
    }
    // A flat ring in the XZ plane, visible from above and below.
    void Disc(vec3 centre, float r0, float r1, int sides, const std::function<Rgba(int)>& colourOf) {
        for (int i = 0; i < sides; ++i) {
            float a = 6.2831853f * float(i) / float(sides), b = 6.2831853f * float(i + 1) / float(sides);
            vec3 i0 = centre + vec3(std::cos(a), 0, std::sin(a)) * r0,
                 i1 = centre + vec3(std::cos(b), 0, std::sin(b)) * r0;
            vec3 o0 = centre + vec3(std::cos(a), 0, std::sin(a)) * r1,
                 o1 = centre + vec3(std::cos(b), 0, std::sin(b)) * r1;
            TwoSided(i0, o0, o1, colourOf(i));
            TwoSided(i0, o1, i1, colourOf(i));
        }
    }

    nlohmann::json Json(const std::string& name) const {
        auto vecs = [](const std::vector<vec3>& list) {
            nlohmann::json a = nlohmann::json::array();
            for (auto& p : list) a.push_back({art::R4(p.x), art::R4(p.y), art::R4(p.z)});
            return a;
        };
        nlohmann::json cols = nlohmann::json::array();
        for (auto& c : colours) cols.push_back(art::ColorJson(c));
        return {{"type", "engine.Mesh"},
                {"name", name},
                {"fields",
                 {{"vertices", vecs(vertices)},
                  {"normals", vecs(normals)},
                  {"colors", cols},
                  {"triangles", triangles}}}};
    }
};

Rgba Team(Rgba c) {
    return {c.r, c.g, c.b, 1};
}  // tinted by the team colour
Rgba Plain(Rgba c) {
    return {c.r, c.g, c.b, 0};
}  // keeps its own colour
Rgba Jitter(Rgba c, int face, float amount) {
    return art::Scale(c, 1.0f + amount * (art::Hash01(uint32_t(face) * 2654435761u) * 2 - 1));
}

const Rgba kHull = art::Hex(0xC9D3E3), kTrim = art::Hex(0x5A6478), kGlass = art::Hex(0x7BDFF2),
           kEngine = art::Hex(0xFF9F45), kWhite = art::Hex(0xF2F5FA);

// ---- planets --------------------------------------------------------------

MeshBuilder Rocky(Rgba sea, Rgba land, float alpha) {
    MeshBuilder m;
    m.Sphere({0, 0, 0}, 0.6f, 2, [=](vec3 d, int i) {
        float n = art::Hash01(uint32_t(i) * 40503u);
        Rgba c = n > 0.55f ? Jitter(land, i, 0.12f) : Jitter(sea, i, 0.08f);
        if (std::abs(d.y) > 0.85f) c = kWhite;
        c.a = alpha;
        return c;
    });
    return m;
}

std::map<std::string, MeshBuilder> Planets() {
    std::map<std::string, MeshBuilder> out;
    out["Planet"] = Rocky(art::Hex(0x2E6FB7), art::Hex(0x5FAF6B), 1);
    {
        // The home planet of a team: rock with a team-coloured orbital band of stations.
        MeshBuilder m = Rocky(art::Hex(0x3A4E7A), art::Hex(0x8C8FA3), 0);
        m.Disc({0, 0, 0}, 0.78f, 0.86f, 24, [](int) { return Team(kHull); });
        for (int i = 0; i < 6; ++i) {
            float a = 6.2831853f * float(i) / 6;
            vec3 c(std::cos(a) * 0.82f, 0, std::sin(a) * 0.82f);
            m.Box(c - vec3(0.06f), c + vec3(0.06f), Team(kHull));
        }
        out["PlanetWarden"] = m;
    }
    {
        MeshBuilder m;
        m.Sphere({0, 0, 0}, 0.65f, 2, [](vec3 d, int i) {
            static const Rgba bands[] = {art::Hex(0xE9C46A), art::Hex(0xF4A261), art::Hex(0xE76F51),
                                         art::Hex(0xF1DCA7)};
            int band = int(std::floor((d.y + 1) * 4.5f)) % 4;
            return Jitter(bands[band], i, 0.05f);
        });
        out["PlanetGas"] = m;
    }
    {
        MeshBuilder m;
        m.Sphere({0, 0, 0}, 0.5f, 2, [](vec3, int i) { return Jitter(art::Hex(0xD8B38A), i, 0.1f); });
        m.Disc({0, 0, 0}, 0.68f, 1.0f, 32,
               [](int i) { return i % 2 ? art::Hex(0xBFA27A) : art::Hex(0xE6D2B0); });
        out["PlenetRing"] = m;
    }
    return out;
}

// ---- buildings -------------------------------------------------------------

MeshBuilder Pad() {
    MeshBuilder m;
    m.Prism({0, 0, 0}, {0, 0.06f, 0}, 0.34f, 0.32f, 6, Team(kHull), Team(kHull));
    return m;
}
void Dome(MeshBuilder& m, vec3 c, float r, Rgba colour) {
    m.Sphere(c, r, 1, [&](vec3 d, int) { return d.y >= -0.05f ? colour : Plain(kTrim); });
}
void Crystal(MeshBuilder& m, vec3 c, float r, float h, Rgba colour) {
    m.Prism(c, {0, h, 0}, r, 0, 5, colour, colour);
    m.Prism(c, {0, -h * 0.4f, 0}, r, 0, 5, colour, colour);
}

std::map<BuildingType, MeshBuilder> Buildings() {
    using B = BuildingType;
    std::map<B, MeshBuilder> out;
    const Rgba rock = Plain(art::Hex(0x9A8F84)), gas = Plain(art::Hex(0x7BDFF2)),
               ice = Plain(art::Hex(0xBDE0FE)), sun = Plain(art::Hex(0xFFD166)),
               panel = Plain(art::Hex(0x3A86FF)), hull = Plain(kHull);
    auto make = [&](B type, const std::function<void(MeshBuilder&)>& parts) {
        MeshBuilder m = Pad();
        parts(m);
        out[type] = m;
    };
    make(B::MeteorOutpos, [&](MeshBuilder& m) {
        m.Box({-0.1f, 0.06f, -0.1f}, {0.1f, 0.3f, 0.1f}, rock);
        m.Box({-0.06f, 0.3f, -0.06f}, {0.06f, 0.36f, 0.06f}, Team(kHull));
    });
    make(B::MeteorFortress, [&](MeshBuilder& m) {
        for (int i = 0; i < 3; ++i) {
            float a = 6.2831853f * float(i) / 3;
            vec3 c(std::cos(a) * 0.16f, 0.06f, std::sin(a) * 0.16f);
            m.Box(c - vec3(0.07f, 0, 0.07f), c + vec3(0.07f, 0.32f, 0.07f), rock);
        }
        m.Box({-0.08f, 0.06f, -0.08f}, {0.08f, 0.44f, 0.08f}, Team(kHull));
    });
    make(B::GasExtractor, [&](MeshBuilder& m) {
        m.Prism({0, 0.06f, 0}, {0, 0.26f, 0}, 0.1f, 0.1f, 8, hull, hull);
        m.Prism({0, 0.32f, 0}, {0, 0.12f, 0}, 0.12f, 0, 8, gas, gas);
    });
    make(B::GasRefinery, [&](MeshBuilder& m) {
        m.Prism({-0.12f, 0.06f, 0}, {0, 0.3f, 0}, 0.08f, 0.08f, 8, hull, hull);
        m.Prism({0.12f, 0.06f, 0}, {0, 0.22f, 0}, 0.08f, 0.08f, 8, hull, hull);
        m.Sphere({0, 0.2f, 0.12f}, 0.09f, 1, gas);
    });
    make(B::IceHarvester, [&](MeshBuilder& m) { Crystal(m, {0, 0.2f, 0}, 0.1f, 0.22f, ice); });
    make(B::CryoFacility, [&](MeshBuilder& m) {
        Dome(m, {0, 0.06f, 0}, 0.2f, Team(kHull));
        Crystal(m, {0.16f, 0.2f, 0.1f}, 0.06f, 0.16f, ice);
    });
    make(B::CometStation, [&](MeshBuilder& m) {
        m.Box({-0.12f, 0.06f, -0.08f}, {0.12f, 0.2f, 0.08f}, hull);
        m.Prism({0.06f, 0.2f, 0}, {0, 0.24f, 0}, 0.015f, 0.015f, 4, Plain(kTrim), Plain(kTrim));
    });
    auto observatory = [&](MeshBuilder& m, float size) {
        Dome(m, {0, 0.06f, 0}, 0.16f * size, hull);
        m.Prism({0, 0.06f + 0.14f * size, 0}, {0.1f, 0.12f * size, 0}, 0.02f, 0.12f * size, 8, Team(kHull),
                Team(kHull));
    };
    make(B::CometObservatory, [&](MeshBuilder& m) { observatory(m, 1.0f); });
    make(B::CometObservatory2, [&](MeshBuilder& m) { observatory(m, 1.35f); });
    make(B::SolarCollector, [&](MeshBuilder& m) {
        m.Prism({0, 0.06f, 0}, {0, 0.12f, 0}, 0.03f, 0.03f, 6, hull, hull);
        m.Box({-0.28f, 0.18f, -0.1f}, {-0.04f, 0.2f, 0.1f}, panel);
        m.Box({0.04f, 0.18f, -0.1f}, {0.28f, 0.2f, 0.1f}, panel);
    });
    auto hub = [&](MeshBuilder& m, int rings) {
        m.Sphere({0, 0.26f, 0}, 0.09f, 1, sun);
        for (int r = 0; r < rings; ++r)
            m.Disc({0, 0.18f + 0.08f * float(r), 0}, 0.14f + 0.04f * float(r), 0.18f + 0.04f * float(r), 16,
                   [](int) { return Team(kHull); });
        m.Prism({0, 0.06f, 0}, {0, 0.12f, 0}, 0.04f, 0.04f, 6, hull, hull);
    };
    make(B::StellarHub, [&](MeshBuilder& m) { hub(m, 1); });
    make(B::StellarHub2, [&](MeshBuilder& m) { hub(m, 2); });
    auto colony = [&](MeshBuilder& m, int domes) {
        for (int i = 0; i < domes; ++i) {
            float a = 6.2831853f * float(i) / float(domes);
            float d = domes > 1 ? 0.16f : 0;
            Dome(m, {std::cos(a) * d, 0.06f, std::sin(a) * d}, 0.09f, i == 0 ? Team(kHull) : Plain(kGlass));
        }
    };
    make(B::LunarColony, [&](MeshBuilder& m) { colony(m, 3); });
    make(B::LunarColony2, [&](MeshBuilder& m) { colony(m, 5); });
    make(B::CosmicShelter, [&](MeshBuilder& m) {
        Dome(m, {0, 0.06f, 0}, 0.26f, Plain(kGlass));
        m.Box({-0.05f, 0.06f, -0.05f}, {0.05f, 0.22f, 0.05f}, Team(kHull));
    });
    make(B::ExoStation, [&](MeshBuilder& m) {
        m.Prism({0, 0.06f, 0}, {0, 0.4f, 0}, 0.06f, 0.03f, 6, hull, hull);
        m.Disc({0, 0.34f, 0}, 0.12f, 0.2f, 16, [](int) { return Team(kHull); });
    });
    make(B::StarLink, [&](MeshBuilder& m) {
        m.Prism({0, 0.06f, 0}, {0, 0.5f, 0}, 0.04f, 0.015f, 4, Plain(kTrim), Plain(kTrim));
        m.Sphere({0, 0.58f, 0}, 0.06f, 1, Team(kHull));
    });
    return out;
}

// ---- ships -----------------------------------------------------------------

struct HullShape {
    float length, radius, span;
    int engines;
    bool escort;  // the second design: extra fins
};

MeshBuilder Hull(const HullShape& s) {
    MeshBuilder m;
    float half = s.length / 2;
    m.Prism({0, 0, -half * 0.6f}, {0, 0, s.length * 0.75f}, s.radius, s.radius * 0.7f, 6, Plain(kHull),
            Plain(kTrim));
    m.Prism({0, 0, half * 0.15f + s.length * 0.0f}, {0, 0, half * 0.85f}, s.radius * 0.7f, 0, 6, Plain(kHull),
            Plain(kHull));
    m.Box({-s.span / 2, -0.015f, -half * 0.5f}, {s.span / 2, 0.015f, half * 0.05f}, Team(kHull));
    m.Sphere({0, s.radius * 0.6f, half * 0.2f}, s.radius * 0.45f, 0, Plain(kGlass));
    for (int i = 0; i < s.engines; ++i) {
        float x = (float(i) - float(s.engines - 1) / 2) * s.radius * 1.4f;
        m.Prism({x, 0, -half * 0.6f}, {0, 0, -0.06f}, s.radius * 0.45f, s.radius * 0.3f, 6, Plain(kEngine),
                Plain(kEngine));
    }
    if (s.escort) {
        m.Box({-0.012f, 0, -half * 0.55f}, {0.012f, s.radius * 2.2f, -half * 0.1f}, Team(kHull));
        m.Box({-s.span * 0.7f, -0.01f, -half * 0.6f}, {-s.span * 0.5f, 0.01f, -half * 0.3f}, Team(kHull));
        m.Box({s.span * 0.5f, -0.01f, -half * 0.6f}, {s.span * 0.7f, 0.01f, -half * 0.3f}, Team(kHull));
    }
    return m;
}

MeshBuilder WardenStation() {
    MeshBuilder m;
    m.Sphere({0, 0, 0}, 0.18f, 1,
             [](vec3 d, int i) { return d.y > 0.3f ? Plain(kGlass) : Plain(Jitter(kHull, i, 0.1f)); });
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853f * float(i) / 8;
        vec3 c(std::cos(a) * 0.42f, 0, std::sin(a) * 0.42f);
        m.Box(c - vec3(0.08f, 0.05f, 0.08f), c + vec3(0.08f, 0.05f, 0.08f), Team(kHull));
    }
    m.Disc({0, 0, 0}, 0.36f, 0.48f, 24, [](int) { return Plain(kTrim); });
    for (int i = 0; i < 4; ++i) {
        float a = 6.2831853f * (float(i) + 0.5f) / 4;
        vec3 dir(std::cos(a), 0, std::sin(a));
        m.Prism(dir * 0.16f, dir * 0.24f, 0.03f, 0.01f, 4, Plain(kTrim), Plain(kTrim));
    }
    m.Prism({0, 0.16f, 0}, {0, 0.2f, 0}, 0.03f, 0, 4, Team(kHull), Team(kHull));
    return m;
}

std::map<std::string, MeshBuilder> Ships() {
    std::map<std::string, MeshBuilder> out;
    out["Warden"] = WardenStation();
    out["WardenKiller"] = Hull({0.9f, 0.1f, 0.7f, 3, false});
    out["Patrol"] = Hull({0.5f, 0.07f, 0.3f, 1, false});
    out["Patrol2"] = Hull({0.5f, 0.07f, 0.3f, 1, true});
    out["Cruiser"] = Hull({0.8f, 0.1f, 0.4f, 2, false});
    out["Cruiser2"] = Hull({0.8f, 0.1f, 0.4f, 2, true});
    out["Fighter"] = Hull({0.45f, 0.06f, 0.5f, 2, false});
    out["Fighter2"] = Hull({0.45f, 0.06f, 0.5f, 2, true});
    {
        MeshBuilder m;
        m.Sphere({0, 0, 0}, 0.16f, 1, Plain(kHull));
        m.Prism({0, 0, 0}, {0, 0.3f, 0}, 0.015f, 0.005f, 4, Plain(kTrim), Plain(kTrim));
        m.Box({-0.36f, -0.01f, -0.06f}, {-0.18f, 0.01f, 0.06f}, Team(kHull));
        m.Box({0.18f, -0.01f, -0.06f}, {0.36f, 0.01f, 0.06f}, Team(kHull));
        m.Sphere({0, 0, 0.15f}, 0.06f, 0, Plain(kGlass));
        out["Observer"] = m;
    }
    return out;
}

// The hangar's cosmetic parts, one small mesh per part row id, authored at
// about a tenth of a model unit (a design shows them at three times that).
// A part is authored in model units and written in part units: the parts
// editor moves a part by whole units, so one unit is a small step on a hull.
constexpr float kPartUnitsPerModelUnit = 60;
// World size of one part unit under a ship's root (the anchors' scale).
constexpr float kPartUnit = 3.0f / kPartUnitsPerModelUnit;

std::map<std::string, MeshBuilder> Parts() {
    std::map<std::string, MeshBuilder> out;
    auto add = [&](const std::string& id, auto build) {
        MeshBuilder m;
        build(m);
        for (auto& v : m.vertices) v *= kPartUnitsPerModelUnit;
        out[id] = m;
    };
    add("part_body01", [](MeshBuilder& m) {
        m.Box({-0.05f, -0.03f, -0.08f}, {0.05f, 0.03f, 0.08f}, Team(kHull));
    });
    add("part_body02", [](MeshBuilder& m) { m.Sphere({0, 0, 0}, 0.06f, 1, Team(kHull)); });
    add("part_head01", [](MeshBuilder& m) {
        m.Prism({0, 0, 0}, {0, 0, 0.12f}, 0.04f, 0, 6, Team(kHull), Plain(kTrim));
    });
    add("part_head02", [](MeshBuilder& m) { m.Sphere({0, 0, 0}, 0.05f, 1, Plain(kGlass)); });
    add("part_thrust01", [](MeshBuilder& m) {
        m.Prism({0, 0, 0}, {0, 0, -0.1f}, 0.03f, 0.045f, 8, Plain(kTrim), Plain(art::Hex(0xFFB04A)));
    });
    add("part_thrust02", [](MeshBuilder& m) {
        m.Prism({-0.03f, 0, 0}, {0, 0, -0.08f}, 0.02f, 0.03f, 6, Plain(kTrim), Plain(art::Hex(0x62E6FF)));
        m.Prism({0.03f, 0, 0}, {0, 0, -0.08f}, 0.02f, 0.03f, 6, Plain(kTrim), Plain(art::Hex(0x62E6FF)));
    });
    add("part_wing01", [](MeshBuilder& m) {
        m.Box({0, -0.005f, -0.04f}, {0.14f, 0.005f, 0.04f}, Team(kHull));
    });
    add("part_wing02", [](MeshBuilder& m) {
        m.Box({0, -0.005f, -0.06f}, {0.1f, 0.005f, 0.02f}, Plain(kTrim));
    });
    add("part_cyl01", [](MeshBuilder& m) {
        m.Prism({0, 0, -0.06f}, {0, 0, 0.12f}, 0.025f, 0.025f, 8, Plain(kTrim), Plain(kTrim));
    });
    add("part_cyl02", [](MeshBuilder& m) {
        m.Prism({0, 0, 0}, {0, 0.12f, 0}, 0.02f, 0.02f, 6, Team(kHull), Plain(kTrim));
    });
    add("part_panel01", [](MeshBuilder& m) {
        m.Box({-0.06f, 0, -0.04f}, {0.06f, 0.01f, 0.04f}, Plain(kGlass));
    });
    add("part_panel02", [](MeshBuilder& m) {
        m.Box({-0.04f, 0, -0.06f}, {0.04f, 0.01f, 0.06f}, Team(kTrim));
    });
    add("part_misc01", [](MeshBuilder& m) {
        m.Prism({0, 0, 0}, {0, 0.1f, 0}, 0.005f, 0.002f, 4, Plain(kTrim), Plain(kTrim));
    });
    add("part_misc02", [](MeshBuilder& m) {
        m.Disc({0, 0, 0}, 0.02f, 0.06f, 12, [](int) { return Team(kHull); });
    });
    return out;
}

// ---- environment -------------------------------------------------------------

std::map<std::string, MeshBuilder> Environment() {
    std::map<std::string, MeshBuilder> out;
    {
        MeshBuilder m;
        const vec3 at[] = {{0, 0, 0}, {0.38f, 0.05f, 0.18f}, {-0.3f, -0.04f, 0.28f}, {-0.1f, 0.06f, -0.36f}};
        const float size[] = {0.28f, 0.16f, 0.13f, 0.18f};
        for (int i = 0; i < 4; ++i)
            m.Sphere(
                at[i], size[i], 0, [](vec3, int f) { return Jitter(art::Hex(0x8D7B6A), f, 0.18f); }, 0.25f,
                uint32_t(i + 1));
        out["Asteroid"] = m;
    }
    {
        MeshBuilder m;
        const vec3 at[] = {{0, 0, 0},
                           {0.3f, 0.04f, 0.1f},
                           {-0.28f, 0.02f, 0.15f},
                           {0.05f, 0.06f, -0.3f},
                           {-0.1f, -0.05f, 0.32f}};
        const float size[] = {0.3f, 0.22f, 0.2f, 0.22f, 0.16f};
        for (int i = 0; i < 5; ++i) m.Sphere(at[i], size[i], 0, Rgba{0.48f, 0.87f, 0.95f, 1});
        out["Gas"] = m;
    }
    {
        MeshBuilder m;
        const vec3 at[] = {{0, 0, 0}, {0.22f, 0, 0.12f}, {-0.2f, 0, 0.14f}, {0.04f, 0, -0.24f}};
        const float h[] = {0.5f, 0.3f, 0.34f, 0.26f};
        for (int i = 0; i < 4; ++i)
            Crystal(m, at[i], 0.08f, h[i], art::Mix(art::Hex(0xBDE0FE), art::Hex(0xFFFFFF), 0.2f * float(i)));
        out["Ice"] = m;
    }
    {
        MeshBuilder m;
        m.Sphere(
            {0, 0, 0}, 0.16f, 1, [](vec3, int f) { return Jitter(art::Hex(0xD6E4F0), f, 0.1f); }, 0.2f, 7);
        m.Prism({0, 0, -0.08f}, {0, 0, -0.8f}, 0.14f, 0, 8, art::Hex(0x8ECAE6), art::Hex(0x8ECAE6));
        out["Comet"] = m;
    }
    {
        MeshBuilder m;
        m.Sphere({0, 0, 0}, 0.55f, 1, [](vec3, int f) { return Jitter(art::Hex(0xFFD166), f, 0.08f); });
        for (int i = 0; i < 8; ++i) {
            float a = 6.2831853f * float(i) / 8;
            vec3 dir(std::cos(a), 0, std::sin(a));
            m.Prism(dir * 0.5f, dir * 0.25f, 0.08f, 0, 4, art::Hex(0xFFF3B0), art::Hex(0xFFF3B0));
        }
        out["Star"] = m;
    }
    {
        MeshBuilder m;
        m.Sphere({0, 0, 0}, 0.3f, 2, art::Hex(0x05050A));
        m.Disc({0, 0, 0}, 0.38f, 0.9f, 32,
               [](int i) { return art::Mix(art::Hex(0xFF7B00), art::Hex(0xFFD166), float(i % 4) / 4.0f); });
        out["BlackHole"] = m;
    }
    return out;
}

template <class E>
std::string MemberName(E e) {
    for (auto& [name, value] : engine::EnumNames<E>::entries)
        if (value == e) return std::string(name);
    return "Unknown";
}

// A slow bob of a ship's model: 0.3 units up and back every two seconds
// (rise-and-fall preset, half speed), from a random point of the cycle. The map
// lies in the x-z plane, so the bob runs along y.
nlohmann::json ShipBob() {
    nlohmann::json keys = nlohmann::json::array();
    for (auto [t, v] : {std::pair{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})
        keys.push_back({{"time", t}, {"value", v}, {"inTangent", 0}, {"outTangent", 0}});
    return {{"type", "QXPackage.LocalPosUpdatable"},
            {"fields",
             {{"animCurve", {{"keys", keys}, {"postWrapMode", 1}}},
              {"timeScale", 0.5},
              {"isRandomStart", true},
              {"position1", {0, 0.3, 0}}}}};
}

// A planet's slow turn about its own axis, a little different on every planet.
nlohmann::json PlanetSpin() {
    return {{"type", "QXPackage.SpinUpdatable"},
            {"fields", {{"speed", {0, 0.02, 0}}, {"random", {0, 0.008, 0}}}}};
}

// A template whose child "model" draws one mesh with one material, with the
// model's own animators.
nlohmann::json ModelTemplate(const std::string& name, const std::string& mesh, const std::string& material,
                             nlohmann::json rootComponents, float scale, float yaw,
                             nlohmann::json modelComponents = nlohmann::json::array()) {
    nlohmann::json renderer = {{"type", "engine.MeshRenderer"},
                               {"fields", {{"mesh", mesh}, {"materials", {material}}}}};
    modelComponents.insert(modelComponents.begin(), renderer);
    nlohmann::json model = {{"name", "model"},
                            {"transform", {{"rotation", {0, yaw, 0}}, {"scale", {scale, scale, scale}}}},
                            {"components", modelComponents}};
    return {{"type", "engine.Template"},
            {"root", {{"name", name}, {"components", rootComponents}, {"children", {model}}}}};
}

// A map unit's ship: the root paints the team colours, places the design's
// cosmetic parts and carries the selection outline (yellow, width 4, off until
// the unit is selected, smoothed on a worker); its "model" merges the hull
// "model/hull" and the parts under "model/aCustomize" (mirrored copies under
// "model/aCustomizeMirror") into its own mesh. A showcase has the same model
// without merge, colours or outline, so that the hangar can pick its parts.
nlohmann::json ShipTemplate(const std::string& name, const std::string& mesh, float scale, bool showcase,
                            nlohmann::json modelComponents = nlohmann::json::array()) {
    const std::string material = "Materials/TeamColor";
    const float partScale = kPartUnit, s = partScale / scale;
    nlohmann::json model = {
        {"name", "model"},
        {"transform", {{"scale", {scale, scale, scale}}}},
        {"children",
         {{{"name", "hull"},
           {"components",
            {{{"type", "engine.MeshRenderer"}, {"fields", {{"mesh", mesh}, {"materials", {material}}}}}}}},
          {{"name", "aCustomize"}, {"transform", {{"scale", {s, s, s}}}}},
          {{"name", "aCustomizeMirror"}, {"transform", {{"scale", {-s, s, s}}}}}}}};
    nlohmann::json root = nlohmann::json::array();
    if (!showcase) {
        nlohmann::json merge = {{"type", "QXPackage.Vorlane.CombineMesh"},
                                {"fields", {{"_combineOnStart", false}}}};
        nlohmann::json renderer = {{"type", "engine.MeshRenderer"}, {"fields", {{"materials", {material}}}}};
        modelComponents.insert(modelComponents.begin(), merge);
        modelComponents.insert(modelComponents.begin(), renderer);
        root.push_back({{"type", "QXPackage.Vorlane.TeamColorSet"}});
    }
    model["components"] = modelComponents;
    root.push_back({{"type", "QXPackage.Vorlane.ShipOutfit"},
                    {"fields",
                     {{"_customPartsAnchor", "model/aCustomize"},
                      {"_customPartsMirrorXAnchor", "model/aCustomizeMirror"},
                      {"_customPartsScale", partScale}}}});
    if (!showcase)
        root.push_back({{"type", "QXPackage.Vorlane.Outline"},
                        {"enabled", false},
                        {"fields",
                         {{"_autoOutline", false},
                          {"_usePrefMaterial", true},
                          {"_meshTarget", "model"},
                          {"_useTask", true},
                          {"outlineColor", {1, 0.9094448, 0, 1}},
                          {"outlineWidth", 4}}}});
    return {{"type", "engine.Template"},
            {"root", {{"name", name}, {"components", root}, {"children", {model}}}}};
}

// The size a ship design's map model is drawn at: larger than the mesh, so that
// it reads on the map; designs 2 and 3 of a type are a little larger again.
float MapShipScale(const std::string& type, int design) {
    return type == "Warden" ? 1.3f : 1.6f + 0.15f * float(design - 1);
}

// The design number at the end of a template name ("ship_Cruiser_2": 2; 1 without one).
int DesignOf(const std::string& name) {
    size_t cut = name.find_last_of('_');
    if (cut == std::string::npos) return 1;
    int n = std::atoi(name.c_str() + cut + 1);
    return n > 0 ? n : 1;
}

// A ship of the detailed battle scene: the firing actor with its flight
// control, a kinematic body and a capsule to be hit by, the model with its
// launch point "model/pFire", laser mounts and a shield of two flashes, and the
// design's cosmetic parts (mapScale: the size of the design's map model). The
// shots, beams and explosions are the templates under Object/BattleFx.
nlohmann::json BattleTemplate(const std::string& name, const std::string& mesh, bool warden, float mapScale) {
    nlohmann::json lasers = warden ? nlohmann::json{"laser0", "laser1"} : nlohmann::json{"laser0"};
    nlohmann::json agent = {{"type", "QXPackage.Vorlane.ShipAgent"},
                            {"fields",
                             {{"_pBullect", "Object/BattleFx/Pulse"},
                              {"_mBullect", "Object/BattleFx/Missile"},
                              {"_exPos", "Object/BattleFx/Explosion"},
                              {"_laserList", lasers},
                              {"_firePoints", {"model/pFire"}},
                              {"_speed", 6},
                              {"_angleSpeed", 3},
                              {"_range", 30},
                              {"_fireCoolTime", 0.3},
                              {"_laserFireTime", 0.8},
                              {"_laserFireCoolTime", 0.4},
                              {"_shield", "shield"}}}};
    nlohmann::json components = {
        {{"type", "QXPackage.Vorlane.TeamColorSet"}},
        agent,
        {{"type", "QXPackage.Vorlane.ShipAI"}},
        {{"type", "QXPackage.Vorlane.ShipPhysics"}},
        {{"type", "engine.Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
        {{"type", "engine.CapsuleCollider"},
         {"fields", {{"radius", warden ? 2.6 : 1.6}, {"height", warden ? 6.0 : 4.6}, {"direction", 2}}}}};
    // Drawn about twice the map size, so that a squad reads across the battle area.
    // Below "model" the hull and the part anchors stand as on the map model of
    // the same design, so that both merge to the same mesh under one cache key.
    float scale = warden ? 2.6f : 2.0f;
    const float partScale = 3.0f, s = partScale / mapScale;
    nlohmann::json model = {
        {"name", "model"},
        {"transform", {{"scale", {scale, scale, scale}}}},
        {"components",
         {{{"type", "engine.MeshRenderer"}, {"fields", {{"materials", {"Materials/TeamColor"}}}}},
          {{"type", "QXPackage.Vorlane.CombineMesh"}, {"fields", {{"_combineOnStart", false}}}}}},
        {"children",
         {{{"name", "hull"},
           {"components",
            {{{"type", "engine.MeshRenderer"},
              {"fields", {{"mesh", mesh}, {"materials", {"Materials/TeamColor"}}}}}}}},
          {{"name", "aCustomize"}, {"transform", {{"scale", {s, s, s}}}}},
          {{"name", "aCustomizeMirror"}, {"transform", {{"scale", {-s, s, s}}}}},
          {{"name", "pFire"}, {"transform", {{"position", {0, 0, 0.8}}}}}}}};
    components.push_back({{"type", "QXPackage.Vorlane.ShipOutfit"},
                          {"fields",
                           {{"_customPartsAnchor", "model/aCustomize"},
                            {"_customPartsMirrorXAnchor", "model/aCustomizeMirror"},
                            {"_customPartsScale", partScale}}}});
    nlohmann::json children = {model};
    for (size_t i = 0; i < lasers.size(); ++i) {
        float x = lasers.size() == 1 ? 0.0f : (i == 0 ? -1.4f : 1.4f);
        children.push_back({{"name", lasers[i]},
                            {"transform", {{"position", {x, 0.4, 1.8}}}},
                            {"components",
                             {{{"type", "QXPackage.Vorlane.LaserCannon"},
                               {"fields", {{"_laser", "Object/BattleFx/Laser"}}}}}}});
    }
    nlohmann::json flashes = nlohmann::json::array();
    for (const char* flash : {"flash0", "flash1"})
        flashes.push_back(
            {{"name", flash},
             {"active", false},
             {"children",
              {{{"name", "glow"},
                {"transform", {{"position", {0, 0, warden ? 1.8 : 1.1}}, {"scale", {0.9, 0.9, 0.15}}}},
                {"components",
                 {{{"type", "engine.MeshRenderer"},
                   {"fields",
                    {{"mesh", "Meshes/Environment/Star"}, {"materials", {"Materials/Glow"}}}}}}}}}}});
    children.push_back({{"name", "shield"},
                        {"components",
                         {{{"type", "QXPackage.Vorlane.ShieldComp"},
                           {"fields", {{"_pools", {"shield/flash0", "shield/flash1"}}}}}}},
                        {"children", flashes}});
    return {{"type", "engine.Template"},
            {"root", {{"name", name}, {"components", components}, {"children", children}}}};
}

// ---- selection markers, projectiles and effects ----------------------------

// A flat hexagon band (pointy top, like the map's cells) a little above the floor.
void HexBand(MeshBuilder& m, float y, float r0, float r1, Rgba colour) {
    auto corner = [&](int i, float r) {
        float a = 6.2831853f * (float(i) / 6.0f + 1.0f / 12.0f);
        return vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    for (int i = 0; i < 6; ++i) {
        vec3 i0 = corner(i, r0), i1 = corner(i + 1, r0), o0 = corner(i, r1), o1 = corner(i + 1, r1);
        if (r0 <= 0) {
            m.TwoSided(vec3(0, y, 0), o0, o1, colour);
            continue;
        }
        m.TwoSided(i0, o0, o1, colour);
        m.TwoSided(i0, o1, i1, colour);
    }
}

// Move marker: a cyan rim with a faint fill. Conquest marker: a gold rim, a
// fill and a diamond at the centre. Target marker: a red rim with four ticks
// pointing inwards, raised above the others so that it reads over a unit's cell.
std::map<std::string, MeshBuilder> Markers() {
    std::map<std::string, MeshBuilder> out;
    const Rgba cyan = art::Hex(0x62E6FF), gold = art::Hex(0xFFC94A), red = art::Hex(0xFF4646);
    auto& move = out["Footfall"];
    HexBand(move, 0.04f, 0, 0.8f, {cyan.r, cyan.g, cyan.b, 0.16f});
    HexBand(move, 0.05f, 0.8f, 0.93f, {cyan.r, cyan.g, cyan.b, 0.85f});
    auto& conquest = out["FootfallConquest"];
    HexBand(conquest, 0.04f, 0, 0.78f, {gold.r, gold.g, gold.b, 0.2f});
    HexBand(conquest, 0.05f, 0.78f, 0.95f, {gold.r, gold.g, gold.b, 0.9f});
    for (int i = 0; i < 4; ++i) {
        float a = 1.5707963f * float(i), b = a + 1.5707963f;
        conquest.TwoSided(vec3(0, 0.06f, 0), vec3(std::cos(a) * 0.22f, 0.06f, std::sin(a) * 0.22f),
                          vec3(std::cos(b) * 0.22f, 0.06f, std::sin(b) * 0.22f),
                          {gold.r, gold.g, gold.b, 0.8f});
    }
    auto& target = out["TargetArea"];
    HexBand(target, 0.1f, 0.72f, 0.95f, {red.r, red.g, red.b, 0.9f});
    for (int i = 0; i < 4; ++i) {
        float a = 1.5707963f * float(i) + 0.7853982f;
        vec3 d(std::cos(a), 0, std::sin(a)), n(-d.z, 0, d.x);
        vec3 tip = d * 0.38f + vec3(0, 0.11f, 0), base = d * 0.7f + vec3(0, 0.11f, 0);
        target.TwoSided(tip, base + n * 0.12f, base - n * 0.12f, {red.r, red.g, red.b, 0.95f});
    }
    return out;
}

// The flying shots: a glowing pulse and a small missile with a hot tail.
std::map<std::string, MeshBuilder> Bullets() {
    std::map<std::string, MeshBuilder> out;
    out["Pulse"].Sphere(vec3(0), 0.16f, 1, art::Hex(0x9CF6FF));
    out["Pulse"].Sphere(vec3(0, 0, -0.18f), 0.1f, 0, art::Hex(0x3FC8FF));
    auto& missile = out["Missile"];
    missile.Prism(vec3(0, 0, -0.25f), vec3(0, 0, 0.4f), 0.07f, 0.07f, 6, art::Hex(0xD8DEE8),
                  art::Hex(0x8090A8));
    missile.Prism(vec3(0, 0, 0.15f), vec3(0, 0, 0.15f), 0.07f, 0, 6, art::Hex(0xFF6A3D), art::Hex(0xFF6A3D));
    missile.Prism(vec3(0, 0, -0.25f), vec3(0, 0, -0.1f), 0.06f, 0.02f, 6, art::Hex(0xFFD36A),
                  art::Hex(0xFFD36A));
    return out;
}

nlohmann::json Vec3(float x, float y, float z) {
    return {x, y, z};
}

// A one-shot particle burst that deactivates itself (back to its pool) once
// its last particle is gone, and plays again from its start when reused.
nlohmann::json Burst(float duration, float rate, float life, float speed, float size, float radius,
                     float gravity, Rgba start, Rgba end) {
    return {{"type", "engine.ParticleSystem"},
            {"fields",
             {{"duration", duration},
              {"looping", false},
              {"playOnAwake", true},
              {"startLifetime", life},
              {"startSpeed", speed},
              {"startSize", size},
              {"startColor", art::ColorJson(start)},
              {"endColor", art::ColorJson(end)},
              {"gravityModifier", gravity},
              {"emissionRate", rate},
              {"maxParticles", 200},
              {"shapeRadius", radius},
              {"deactivateWhenDone", true}}}};
}

nlohmann::json MeshChild(const std::string& name, const std::string& mesh, const std::string& material) {
    return {{"name", name},
            {"components",
             {{{"type", "engine.MeshRenderer"}, {"fields", {{"mesh", mesh}, {"materials", {material}}}}}}}};
}

// The marker, projectile and effect templates with their meshes and materials.
bool WriteMapPieces(const fs::path& out) {
    bool ok = true;
    auto json = [&](const fs::path& file, const nlohmann::json& j) {
        ok = art::WriteJson(out / file, j) && ok;
    };
    for (auto& [name, m] : Markers()) json(fs::path("Meshes/Markers") / (name + ".json"), m.Json(name));
    for (auto& [name, m] : Bullets()) json(fs::path("Meshes/Bullets") / (name + ".json"), m.Json(name));
    // Markers and beams blend over the floor and are seen from any side.
    json("Materials/Marker.json",
         {{"type", "engine.Material"},
          {"name", "Marker"},
          {"fields", {{"shader", "VertexColor"}, {"floats", {{"_Cull", 0}}}, {"renderQueue", 3000}}}});
    json("Materials/Beam.json", {{"type", "engine.Material"},
                                 {"name", "Beam"},
                                 {"fields", {{"shader", "Unlit"}, {"renderQueue", 3100}}}});
    auto templ = [&](const std::string& folder, const std::string& name, nlohmann::json root) {
        root["name"] = name;
        json(fs::path("Object") / folder / (name + ".json"), {{"type", "engine.Template"}, {"root", root}});
    };
    templ("Marker", "mk_Footfall",
          {{"children", {MeshChild("model", "Meshes/Markers/Footfall", "Materials/Marker")}}});
    templ("Marker", "mk_FootfallConquest",
          {{"children", {MeshChild("model", "Meshes/Markers/FootfallConquest", "Materials/Marker")}}});
    templ("Marker", "mk_TargetArea",
          {{"children", {MeshChild("model", "Meshes/Markers/TargetArea", "Materials/Marker")}}});

    const Rgba clear = {1, 1, 1, 0};
    // A tail of sparks that a flying shot leaves behind.
    auto tail = [&](Rgba c, float rate) {
        nlohmann::json ps = Burst(1, rate, 0.35f, 0.2f, 0.12f, 0.03f, 0, c, clear);
        ps["fields"]["looping"] = true;
        ps["fields"]["deactivateWhenDone"] = false;
        return nlohmann::json{{"name", "tail"}, {"components", {ps}}};
    };
    templ("Bullet", "bl_Pulse",
          {{"components",
            {{{"type", "QXPackage.Vorlane.HexPulseBullet"}, {"fields", {{"speed", 18}, {"lifeTime", 3}}}}}},
           {"children",
            {MeshChild("model", "Meshes/Bullets/Pulse", "Materials/Glow"), tail(art::Hex(0x62E6FF), 40)}}});
    templ("Bullet", "bl_Missile",
          {{"components", {{{"type", "QXPackage.Vorlane.HexMissileBullet"}, {"fields", {{"lifeTime", 5}}}}}},
           {"children",
            {MeshChild("model", "Meshes/Bullets/Missile", "Materials/Glow"), tail(art::Hex(0xFFB04A), 60)}}});
    // Beams: a ribbon from the shooter to the hit point that swells, holds and fades over its second.
    auto beam = [&](const std::string& name, Rgba core, Rgba edge, float width) {
        nlohmann::json curve = {{"keys",
                                 {{{"time", 0}, {"value", 0.2f}},
                                  {{"time", 0.12f}, {"value", 1}},
                                  {{"time", 0.8f}, {"value", 1}},
                                  {{"time", 1}, {"value", 0}}}}};
        nlohmann::json line = {{"type", "engine.LineRenderer"},
                               {"fields",
                                {{"startWidth", width},
                                 {"endWidth", width},
                                 {"startColor", art::ColorJson(core)},
                                 {"endColor", art::ColorJson(edge)},
                                 {"material", "Materials/Beam"}}}};
        nlohmann::json hit = Burst(1, 50, 0.3f, 1.5f, 0.14f, 0.05f, 0, edge, clear);
        hit["fields"]["looping"] = true;
        hit["fields"]["deactivateWhenDone"] = false;
        templ("Bullet", name,
              {{"components",
                {{{"type", "QXPackage.Vorlane.HexLaserBullet"},
                  {"fields",
                   {{"laserBullet", "beam"},
                    {"explosionPtc", "hit"},
                    {"laserMultiWidth", 1},
                    {"laserWidthAnim", curve}}}}}},
               {"children",
                {{{"name", "beam"}, {"components", {line}}}, {{"name", "hit"}, {"components", {hit}}}}}});
    };
    beam("bl_Laser", art::Hex(0xE8FBFF), art::Hex(0x3FC8FF), 0.14f);
    beam("bl_LowInferno", art::Hex(0xFFE9B0), art::Hex(0xFF7A2E), 0.18f);
    beam("bl_Inferno", art::Hex(0xFFF2C8), art::Hex(0xFF3D1F), 0.3f);

    auto effect = [&](const std::string& name, nlohmann::json ps) {
        templ("Effect", name, {{"components", {ps}}});
    };
    Rgba gold = art::Hex(0xFFD45A), cyan = art::Hex(0x8FEFFF), fire = art::Hex(0xFFB347);
    effect("eff_LevelUp",
           Burst(0.35f, 90, 0.9f, 2.2f, 0.2f, 0.5f, -0.25f, gold, {gold.r, gold.g, gold.b, 0}));
    effect("eff_OpenTile", Burst(0.2f, 60, 0.6f, 0.6f, 0.32f, 0.7f, 0, {cyan.r, cyan.g, cyan.b, 0.7f},
                                 {cyan.r, cyan.g, cyan.b, 0}));
    effect("eff_Build", Burst(0.25f, 120, 0.7f, 2.6f, 0.16f, 0.3f, 0.6f, art::Hex(0xF2F5FA), clear));
    effect("eff_ExploField", Burst(0.15f, 400, 0.9f, 3.2f, 0.34f, 0.25f, 0, fire, {0.6f, 0.1f, 0.05f, 0}));
    return ok;
}

}  // namespace

// The object templates that the table rows under <resources>/Model name, for
// the kinds that have a mesh among `meshes`, but those already `written`; false
// when a file cannot be written.
bool WriteTemplates(const fs::path& out, const fs::path& resources, const std::set<std::string>& meshes,
                    std::set<std::string> written) {
    bool ok = true;
    auto write = [&](const nlohmann::json& path, const std::string& mesh, const std::string& material) {
        if (!path.is_string() || path.get<std::string>().empty() || !meshes.count(mesh)) return;
        std::string p = path.get<std::string>();
        if (!written.insert(p).second) return;
        nlohmann::json renderer = {{"type", "engine.MeshRenderer"},
                                   {"fields", {{"mesh", mesh}, {"materials", {material}}}}};
        nlohmann::json root = {
            {"name", fs::path(p).filename().string()}, {"active", true}, {"components", {renderer}}};
        ok = art::WriteJson(out / (p + ".json"), {{"type", "engine.Template"}, {"root", root}}) && ok;
    };
    auto each = [](const nlohmann::json& v, auto fn) {
        if (v.is_array())
            for (auto& e : v) fn(e);
        else
            fn(v);
    };
    std::vector<fs::path> files;
    if (fs::is_directory(resources / "Model"))
        for (auto& e : fs::recursive_directory_iterator(resources / "Model"))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    const std::string team = "Materials/TeamColor", environment = "Materials/Environment";
    for (auto& file : files) {
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            std::fprintf(stderr, "GenMeshes: %s is not JSON\n", file.string().c_str());
            ok = false;
            continue;
        }
        each(doc, [&](const nlohmann::json& row) {
            if (!row.is_object() || !row.contains("fields") || !row["fields"].is_object()) return;
            const std::string type = row.value("type", "");
            const auto& f = row["fields"];
            const std::string kind =
                f.contains("_type") && f["_type"].is_string() ? f["_type"].get<std::string>() : "";
            if (type == "QXPackage.Vorlane.ShipModel") {
                if (f.contains("_template")) write(f["_template"], "Meshes/Ships/" + kind, team);
                if (f.contains("_showcaseTemplate") && f["_showcaseTemplate"].is_string() &&
                    meshes.count("Meshes/Ships/" + kind)) {
                    std::string p = f["_showcaseTemplate"].get<std::string>();
                    if (!p.empty() && written.insert(p).second)
                        ok = art::WriteJson(out / (p + ".json"),
                                            ShipTemplate(fs::path(p).filename().string(),
                                                         "Meshes/Ships/" + kind, 1.0f, true)) &&
                             ok;
                }
                if (f.contains("_battleTemplate") && f["_battleTemplate"].is_string() &&
                    meshes.count("Meshes/Ships/" + kind)) {
                    std::string p = f["_battleTemplate"].get<std::string>();
                    if (!p.empty() && written.insert(p).second)
                        ok = art::WriteJson(
                                 out / (p + ".json"),
                                 BattleTemplate(fs::path(p).filename().string(), "Meshes/Ships/" + kind,
                                                kind == "Warden", MapShipScale(kind, DesignOf(p)))) &&
                             ok;
                }
            } else if (type == "QXPackage.Vorlane.ShipCustomParts") {
                const std::string id =
                    f.contains("id") && f["id"].is_string() ? f["id"].get<std::string>() : "";
                if (f.contains("_template")) write(f["_template"], "Meshes/Parts/" + id, team);
            } else if (type == "QXPackage.Vorlane.BuildingModel") {
                if (f.contains("_template")) write(f["_template"], "Meshes/Buildings/" + kind, team);
            } else if (type == "QXPackage.Vorlane.EnvModel") {
                if (f.contains("_template")) write(f["_template"], "Meshes/Environment/" + kind, environment);
            } else if (type == "QXPackage.Vorlane.PlanetModel") {
                bool planet = meshes.count("Meshes/Planets/" + kind) != 0;
                std::string mesh = (planet ? "Meshes/Planets/" : "Meshes/Environment/") + kind;
                std::string material = kind == "PlanetWarden" ? team : environment;
                for (const char* key : {"_template", "_showcaseTemplate"})
                    if (f.contains(key))
                        each(f[key], [&](const nlohmann::json& t) { write(t, mesh, material); });
            }
        });
    }
    return ok;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: GenMeshes <generated resource dir> [<resource dir>]\n");
        return 2;
    }
    fs::path out = argv[1];
    bool ok = true;
    std::set<std::string> meshes;
    auto write = [&](const std::string& folder, const std::string& name, const MeshBuilder& m) {
        ok = art::WriteJson(out / "Meshes" / folder / (name + ".json"), m.Json(name)) && ok;
        meshes.insert("Meshes/" + folder + "/" + name);
    };
    for (auto& [name, m] : Planets()) write("Planets", name, m);
    for (auto& [type, m] : Buildings()) write("Buildings", MemberName(type), m);
    for (auto& [name, m] : Ships()) write("Ships", name, m);
    for (auto& [name, m] : Parts()) write("Parts", name, m);
    for (auto& [name, m] : Environment()) write("Environment", name, m);

    auto material = [&](const std::string& name, const std::string& shader, nlohmann::json colours) {
        nlohmann::json fields = {{"shader", shader}};
        if (!colours.is_null()) fields["colors"] = colours;
        ok = art::WriteJson(out / "Materials" / (name + ".json"),
                            {{"type", "engine.Material"}, {"name", name}, {"fields", fields}}) &&
             ok;
    };
    material("TeamColor", "TeamColor", {{"_TeamColor", {1, 1, 1, 1}}});
    material("Environment", "Lit", nullptr);
    material("Glow", "VertexColor", nullptr);

    std::set<std::string> written;
    auto templ = [&](const std::string& folder, const std::string& name, const nlohmann::json& json) {
        written.insert("Object/" + folder + "/" + name);
        ok = art::WriteJson(out / "Object" / folder / (name + ".json"), json) && ok;
    };
    const nlohmann::json teamColours = {{{"type", "QXPackage.Vorlane.TeamColorSet"}}};
    // Stage opponents fly Warden designs up to 10; other types have designs 1 to 3.
    const int wardenDesigns = 10;
    for (auto& [type, m] : Ships())
        for (int design = 1; design <= (type == "Warden" ? wardenDesigns : 3); ++design) {
            std::string name = "ship_" + type + "_" + std::to_string(design);
            templ("Ship", name,
                  ShipTemplate(
                      name, "Meshes/Ships/" + type, MapShipScale(type, design), false,
                      type == "Warden" ? nlohmann::json::array() : nlohmann::json::array({ShipBob()})));
        }
    // Planet variants differ in size and turn; stars and black holes glow.
    struct PlanetKind {
        std::string kind, mesh, material;
        int variants;
        bool turns = false;
    };
    const PlanetKind kinds[] = {
        {"Planet", "Meshes/Planets/Planet", "Materials/Environment", 3, true},
        {"PlanetGas", "Meshes/Planets/PlanetGas", "Materials/Environment", 2, true},
        {"PlenetRing", "Meshes/Planets/PlenetRing", "Materials/Environment", 2, true},
        {"Star", "Meshes/Environment/Star", "Materials/Glow", 2},
        {"BlackHole", "Meshes/Environment/BlackHole", "Materials/Glow", 1},
        {"Asteroid", "Meshes/Environment/Asteroid", "Materials/Environment", 2},
        {"Gas", "Meshes/Environment/Gas", "Materials/Environment", 2},
        {"Ice", "Meshes/Environment/Ice", "Materials/Environment", 2},
        {"Comet", "Meshes/Environment/Comet", "Materials/Environment", 1},
    };
    const float sizes[] = {1.0f, 0.85f, 1.15f}, turns[] = {0, 70, 140};
    for (const auto& k : kinds)
        for (int v = 0; v < k.variants; ++v) {
            std::string name = "planet_" + k.kind + "_0_" + std::to_string(v);
            templ("Planet", name,
                  ModelTemplate(name, k.mesh, k.material, nlohmann::json::array(), sizes[v], turns[v],
                                k.turns ? nlohmann::json::array({PlanetSpin()}) : nlohmann::json::array()));
        }
    for (int design = 1; design <= wardenDesigns; ++design) {
        std::string name = "planet_PlanetWarden_" + std::to_string(design) + "_0";
        templ(
            "Planet", name,
            ModelTemplate(name, "Meshes/Planets/PlanetWarden", "Materials/TeamColor", teamColours, 1.0f, 0));
    }
    nlohmann::json building = teamColours;
    building.push_back({{"type", "QXPackage.Vorlane.UIBuilding"}});
    for (auto& [type, m] : Buildings()) {
        std::string name = "bd_" + MemberName(type);
        templ("Building", name,
              ModelTemplate(name, "Meshes/Buildings/" + MemberName(type), "Materials/TeamColor", building,
                            1.0f, 0));
    }
    ok = WriteMapPieces(out) && ok;
    if (argc >= 3) ok = WriteTemplates(out, argv[2], meshes, written) && ok;
    return ok ? 0 : 1;
}
