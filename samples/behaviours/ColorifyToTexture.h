// Bakes a recoloured copy of a texture: the pixels near a pattern colour (by
// colour distance `range` or by hue within `hueRange`) take a new colour at
// their own brightness, optionally for a second pair too, and everything is
// multiplied by `multiplierColor`. The pass runs through the material of the
// shader "Hidden/Colorify_texture_baker", made on first use.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

class ColorifyToTexture {
public:
    static constexpr std::string_view ShaderName = "Hidden/Colorify_texture_baker";

    struct ColorifyParameters {
        bool twoColors = false;
        engine::Color patternColor = engine::Color::White();
        engine::Color newColor = engine::Color::White();
        float range = 0.1f;
        float hueRange = 0.1f;
        engine::Color patternColor2 = engine::Color::White();
        engine::Color newColor2 = engine::Color::White();
        float range2 = 0.1f;
        float hueRange2 = 0.1f;
        engine::Color multiplierColor = engine::Color::White();

        template <class V>
        void Fields(V& v) {
            v("twoColors", twoColors);
            v("patternColor", patternColor);
            v("newColor", newColor);
            v("range", range);
            v("hueRange", hueRange);
            v("patternColor2", patternColor2);
            v("newColor2", newColor2);
            v("range2", range2);
            v("hueRange2", hueRange2);
            v("multiplierColor", multiplierColor);
        }
    };

    // The baking material, kept for the process.
    static engine::Material& material();
    static void ColorifyTexture(engine::Texture* input, engine::RenderTexture* output,
                                const ColorifyParameters& parameters, bool linearCorrection);

    // The baker's rule for one pixel, given the material's properties.
    static engine::Color Bake(const engine::Color& source, const engine::Material& m);

private:
    static inline std::shared_ptr<engine::Material> _material;
};
