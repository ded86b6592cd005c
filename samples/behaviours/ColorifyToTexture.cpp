/*
 * Replaces colours near a pattern colour with a new colour while keeping each pixel's relative
 * brightness. ColorifyTextureUpdater::Apply gathers the settings, ColorifyTexture writes them into
 * the material and blits with it, and Bake, registered under ShaderName, computes one pixel from
 * that material. The property names are the contract between the last two, so a name must change
 * in both. Bake also relies on _PatCol2 being present to know that there is a second colour pair.
 */
#include "samples/behaviours/ColorifyToTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "samples/behaviours/ColorifyTextureUpdater.h"

namespace {

using engine::Color;

// Hue in 0..1 and the largest channel of a colour.
void HueValue(const Color& c, float& hue, float& value, float& saturation) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    value = mx;
    saturation = mx > 0 ? (mx - mn) / mx : 0;
    const float d = mx - mn;
    // A grey has no hue; the 0 given here equals that of pure red, so Recolour checks saturation
    // before comparing hues.
    if (d <= 0) {
        hue = 0;
        return;
    }
    // Adding 6 before fmod keeps hues on the blue side of red positive: (1, 0, 0.5) gives -0.5,
    // then 5.5, and a hue of about 0.917.
    if (mx == c.r)
        hue = std::fmod((c.g - c.b) / d + 6.0f, 6.0f) / 6.0f;
    else if (mx == c.g)
        hue = ((c.b - c.r) / d + 2.0f) / 6.0f;
    else
        hue = ((c.r - c.g) / d + 4.0f) / 6.0f;
}

// Clamping comes first because pow of a negative base with exponent 2.2 is not a number.
float ToLinear(float v) {
    return std::pow(std::clamp(v, 0.0f, 1.0f), 2.2f);
}

Color Linearised(const Color& c) {
    return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a};
}

// The pixel recoloured by one pair, or false when it is not near the pattern.
bool Recolour(const Color& px, const Color& pattern, const Color& target, float range, float hueRange,
              Color& out) {
    const float distance =
        std::max({std::abs(px.r - pattern.r), std::abs(px.g - pattern.g), std::abs(px.b - pattern.b)});
    float ph, pv, ps, th, tv, ts;
    HueValue(px, ph, pv, ps);
    HueValue(pattern, th, tv, ts);
    float hueDistance = std::abs(ph - th);
    // Hue is a circle, so the shorter way round counts: 0.95 and 0.05 are 0.1 apart, not 0.9.
    hueDistance = std::min(hueDistance, 1.0f - hueDistance);
    // Either test is enough: a close match in every channel, or a close hue when both colours are
    // saturated enough. The hue test lets darker or lighter shades of the pattern match as well.
    const bool byHue = ps > 0.05f && ts > 0.05f && hueDistance <= hueRange;
    if (distance > range && !byHue) return false;
    // The new colour at the pixel's brightness relative to the pattern's.
    const float k = tv > 0 ? pv / tv : 1.0f;
    // With a pattern value of 0.8 and a pixel value of 0.4, k is 0.5 and a target of (1, 0.6, 0)
    // becomes (0.5, 0.3, 0). A black pattern uses k = 1 to avoid dividing by zero. Alpha stays the
    // pixel's own.
    out = {std::clamp(target.r * k, 0.0f, 1.0f), std::clamp(target.g * k, 0.0f, 1.0f),
           std::clamp(target.b * k, 0.0f, 1.0f), px.a};
    return true;
}

// Registers Bake during static initialisation, as a side effect of setting this constant.
const bool kBakerRegistered = [] {
    engine::Shader::Register(std::string(ColorifyToTexture::ShaderName), &ColorifyToTexture::Bake);
    return true;
}();

}  // namespace

ENGINE_REFLECT(ColorifyTextureUpdater) {
    type.Method("Apply", &ColorifyTextureUpdater::Apply);
}

engine::Material& ColorifyToTexture::material() {
    if (!_material) {
        _material = std::make_shared<engine::Material>();
        _material->shader = std::string(ShaderName);
    }
    return *_material;
}

void ColorifyToTexture::ColorifyTexture(engine::Texture* input, engine::RenderTexture* output,
                                        const ColorifyParameters& parameters, bool linearCorrection) {
    (void)kBakerRegistered;
    engine::Material& m = material();
    // The property is inverted: linearCorrection true stores 0, which Bake reads as linear light.
    m.SetFloat("_linear", linearCorrection ? 0.0f : 1.0f);
    m.SetColor("_Color", parameters.multiplierColor);
    m.SetColor("_PatCol", parameters.patternColor);
    m.SetColor("_NewColor", parameters.newColor);
    m.SetFloat("_Range", parameters.range);
    m.SetFloat("_HueRange", parameters.hueRange);
    if (parameters.twoColors) {
        m.SetColor("_PatCol2", parameters.patternColor2);
        m.SetColor("_NewColor2", parameters.newColor2);
        m.SetFloat("_Range2", parameters.range2);
        m.SetFloat("_HueRange2", parameters.hueRange2);
    }
    engine::Graphics::Blit(input, output, m);
}

engine::Color ColorifyToTexture::Bake(const Color& source, const engine::Material& m) {
    // With "_linear" 0 the colours are compared in linear light.
    const bool linear = m.GetFloat("_linear", 1.0f) == 0.0f;
    auto prep = [&](const Color& c) { return linear ? Linearised(c) : c; };
    const Color px = prep(source);
    Color out = px;
    // Recolour writes `out` only when it succeeds, so an unmatched pixel keeps its colour. The
    // second pair is tried only after the first fails, so a pixel is never recoloured twice.
    if (!Recolour(px, prep(m.GetColor("_PatCol")), prep(m.GetColor("_NewColor")), m.GetFloat("_Range", 0.1f),
                  m.GetFloat("_HueRange", 0.1f), out) &&
        m.colors.count("_PatCol2"))
        Recolour(px, prep(m.GetColor("_PatCol2")), prep(m.GetColor("_NewColor2")),
                 m.GetFloat("_Range2", 0.1f), m.GetFloat("_HueRange2", 0.1f), out);
    // Undoes ToLinear before the multiplier is applied, so _Color works on the stored values and
    // also tints pixels that matched nothing.
    if (linear)
        out = {std::pow(out.r, 1 / 2.2f), std::pow(out.g, 1 / 2.2f), std::pow(out.b, 1 / 2.2f), out.a};
    return out * m.GetColor("_Color");
}

void ColorifyTextureUpdater::Start() {
    if (applyOnStart) Apply();
}

void ColorifyTextureUpdater::Update() {
    if (applyOnUpdate) Apply();
}

void ColorifyTextureUpdater::Apply() {
    // Copies just the ColorifyParameters base of this component, which holds its own settings.
    ColorifyToTexture::ColorifyParameters next = *this;
    if (!twoColors) {  // the second pair is copied only when it is used
        next.patternColor2 = parameters.patternColor2;
        next.newColor2 = parameters.newColor2;
        next.range2 = parameters.range2;
        next.hueRange2 = parameters.hueRange2;
    }
    parameters = next;
    // The colours are compared as stored, because linear correction is off for this component.
    ColorifyToTexture::ColorifyTexture(source.get(), output.get(), parameters, false);
}
