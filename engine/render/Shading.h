// The shaders the CPU renderer knows, by material shader name, and the colour
// each gives a vertex. Every shader multiplies the vertex colour by the
// material colour (and by the "_MainTex" texture when the mesh has UVs):
//   "Unlit"        no lighting
//   "VertexColor"  the same as Unlit (vertex colours only matter)
//   "Lit"          ambient light plus the main directional light (Lambert)
//   "TeamColor"    lit; a vertex's alpha is its team mask: at 1 its colour is
//                  tinted by the colour property "_TeamColor", at 0 it stays;
//                  drawn opaque
//   "OutlineFill"  one flat colour ("_OutlineColor", else the material colour),
//                  no texture, no lighting, no fog; the outline's fill pass
//   "OutlineMask"  the outline's mask pass, which draws the model as its first
//                  material does (the scene renderer handles both passes)
//   "UI/Default"   UI images: colour times texture
//   "UI/Grayscale" UI images in grey (luminance of colour and texture)
// Fog from the render settings applies to the world shaders. The float property
// "_Cull" selects culling: 0 none, 1 front faces, 2 back faces (default).
// An unknown shader name draws as "Lit", with one warning per name.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShaderKind { Unlit, VertexColor, Lit, TeamColor, OutlineFill, UIDefault, UIGrayscale };

struct SceneLighting {
    glm::vec3 ambient{0.2f};
    bool hasLight = false;
    glm::vec3 toLight{0, 1, 0};  // unit vector towards the light
    glm::vec3 lightColor{1};
    bool fog = false;
    int fogMode = 0;
    float fogDensity = 0, fogStart = 0, fogEnd = 1;
    glm::vec3 fogColor{0.5f};

    // From the render settings and the main light (RenderSettings::sun, else the light tagged "MainLight").
    static SceneLighting Current();
};

class Shading {
public:
    static ShaderKind KindOf(const std::string& shaderName);
    static bool IsLit(ShaderKind k) { return k == ShaderKind::Lit || k == ShaderKind::TeamColor; }
    static bool UsesTexture(ShaderKind k) { return k != ShaderKind::OutlineFill; }
    static bool UsesFog(ShaderKind k) {
        return k != ShaderKind::OutlineFill && k != ShaderKind::UIDefault && k != ShaderKind::UIGrayscale;
    }
    // 0 none, 1 front, 2 back.
    static int CullMode(const Material* m);
    // The colour every vertex starts from: material colour (or the outline colour).
    static Color BaseColor(ShaderKind k, const Material* m);
    // The "_TeamColor" property (white without a material); looked up once per renderer.
    static Color TeamColorOf(const Material* m);
    static Color Shade(ShaderKind k, const Color& teamColor, const Color& base, const Color& vertex,
                       const glm::vec3& worldNormal, float viewDistance, const SceneLighting& light);
};

}  // namespace engine
