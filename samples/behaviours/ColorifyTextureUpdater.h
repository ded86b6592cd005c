// Recolours `source` into `output` with its colours (ColorifyToTexture): once
// at start when applyOnStart, and every frame when applyOnUpdate.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "samples/behaviours/ColorifyToTexture.h"

class ColorifyTextureUpdater : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ColorifyTextureUpdater";

    bool applyOnStart = true;
    bool applyOnUpdate = false;
    std::shared_ptr<engine::Texture> source;
    std::shared_ptr<engine::RenderTexture> output;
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
    ColorifyToTexture::ColorifyParameters parameters;

    void Start() override;
    void Update() override;
    void Apply();

    template <class V>
    void Fields(V& v) {
        v("applyOnStart", applyOnStart);
        v("applyOnUpdate", applyOnUpdate);
        v("source", source);
        v("output", output);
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
