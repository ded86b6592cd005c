/*
 * Computes vertex colours on the CPU. SceneLighting::Current takes a snapshot of the light and fog
 * settings, KindOf turns a material's shader name into a kind, and BaseColor and TeamColorOf fetch
 * the material's colours. Shade then combines these for one vertex without touching the material
 * or any global state, so the lookups can be done once and reused for many vertices.
 */
#include "engine/render/Shading.h"

#include <cmath>
#include <set>

#include "engine/core/ComponentScan.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace engine {

SceneLighting SceneLighting::Current() {
    SceneLighting s;
    s.ambient = glm::vec3(RenderSettings::ambientLight.r, RenderSettings::ambientLight.g,
                          RenderSettings::ambientLight.b) *
                RenderSettings::ambientIntensity;
    Light* light = RenderSettings::sun.get();
    // A sun that is switched off counts as no sun, which lets the tagged light take over.
    if (light && !light->isActiveAndEnabled()) light = nullptr;
    if (!light)
        for (auto* l : ComponentScan::Find<Light>())
            if (l->sceneObject()->CompareTag("MainLight")) {
                light = l;
                break;
            }
    if (light) {
        s.hasLight = true;
        // The light shines along its forward axis, so the vector towards it is the negative. Unit
        // length makes the dot product in Shade a plain cosine.
        s.toLight = -glm::normalize(light->transform()->forward());
        s.lightColor = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    }
    s.fog = RenderSettings::fog;
    s.fogMode = int(RenderSettings::fogMode);
    s.fogDensity = RenderSettings::fogDensity;
    s.fogStart = RenderSettings::fogStartDistance;
    s.fogEnd = RenderSettings::fogEndDistance;
    s.fogColor =
        glm::vec3(RenderSettings::fogColor.r, RenderSettings::fogColor.g, RenderSettings::fogColor.b);
    return s;
}

ShaderKind Shading::KindOf(const std::string& name) {
    if (name == "Unlit") return ShaderKind::Unlit;
    if (name == "VertexColor") return ShaderKind::VertexColor;
    if (name == "Lit") return ShaderKind::Lit;
    if (name == "TeamColor") return ShaderKind::TeamColor;
    if (name == "OutlineFill") return ShaderKind::OutlineFill;
    // The outline's mask draws the model's own surface again (see the scene renderer).
    if (name == "OutlineMask") return ShaderKind::Lit;
    if (name == "UI/Default") return ShaderKind::UIDefault;
    if (name == "UI/Grayscale") return ShaderKind::UIGrayscale;
    static std::set<std::string> warned;
    // insert reports true only the first time a name is seen, which limits the warning to one per
    // name.
    if (warned.insert(name).second) Log::Warningf("unknown shader '{}' draws as Lit", name);
    return ShaderKind::Lit;
}

int Shading::CullMode(const Material* m) {
    if (!m) return 2;
    // The cast drops the fraction, so 1.9 culls front faces; values outside 0..2, such as 7, fall
    // back to 2.
    int c = int(m->GetFloat("_Cull", 2));
    return c < 0 || c > 2 ? 2 : c;
}

Color Shading::BaseColor(ShaderKind k, const Material* m) {
    if (!m) return Color::White();
    // The property is checked for first, so a material without it uses its own colour.
    if (k == ShaderKind::OutlineFill && m->colors.count("_OutlineColor")) return m->GetColor("_OutlineColor");
    return m->color;
}

Color Shading::TeamColorOf(const Material* m) {
    return m ? m->GetColor("_TeamColor") : Color::White();
}

Color Shading::Shade(ShaderKind k, const Color& team, const Color& base, const Color& vertex,
                     const glm::vec3& n, float distance, const SceneLighting& light) {
    if (k == ShaderKind::OutlineFill) return base;
    Color c = base * vertex;
    if (k == ShaderKind::TeamColor) {
        // The mask fades the tint in: team.r 0.2 at mask 0.5 scales red by 1 + (0.2 - 1) * 0.5 =
        // 0.6. Alpha then comes from the base colour, or the mask would act as transparency.
        float mask = vertex.a;
        c.r *= 1 + (team.r - 1) * mask;
        c.g *= 1 + (team.g - 1) * mask;
        c.b *= 1 + (team.b - 1) * mask;
        c.a = base.a;
    }
    if (k == ShaderKind::UIGrayscale) {
        // The weights add up to 1, so white stays white.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c.r = c.g = c.b = l;
    }
    if (IsLit(k)) {
        glm::vec3 lit = light.ambient;
        // A zero normal gets ambient light only. Other normals are expected at unit length, as
        // nothing here normalizes them; surfaces facing away are held at 0 rather than darkened.
        if (light.hasLight && glm::dot(n, n) > 0)
            lit += light.lightColor * std::max(0.0f, glm::dot(n, light.toLight));
        c.r *= lit.x;
        c.g *= lit.y;
        c.b *= lit.z;
    }
    if (light.fog && UsesFog(k)) {
        // f is the share of the surface's own colour that survives: 1 is no fog, 0 is pure fog
        // colour.
        float f = 1;
        if (light.fogMode == 0) {
            float span = light.fogEnd - light.fogStart;
            // With start 10 and end 50, distance 20 gives 30 / 40 = 0.75. An empty or reversed
            // range means no fog and avoids dividing by zero.
            f = span > 0 ? (light.fogEnd - distance) / span : 1;
        } else if (light.fogMode == 1) {
            f = std::exp(-light.fogDensity * distance);
        } else {
            float d = light.fogDensity * distance;
            // At density 0.02 both exponential modes give about 0.37 at distance 50, but at 100
            // this one falls to 0.02 against 0.14.
            f = std::exp(-d * d);
        }
        // Linear fog leaves 0..1 before the start and past the end, so it is clamped before
        // blending. Alpha is left alone.
        f = std::clamp(f, 0.0f, 1.0f);
        c.r = light.fogColor.x + (c.r - light.fogColor.x) * f;
        c.g = light.fogColor.y + (c.g - light.fogColor.y) * f;
        c.b = light.fogColor.z + (c.b - light.fogColor.z) * f;
    }
    return c;
}

}  // namespace engine
