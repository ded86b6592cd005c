// Recolours `source` into `output` with its colours (ColorifyToTexture): once
// at start when applyOnStart, and every frame when applyOnUpdate.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "samples/behaviours/ColorifyToTexture.h"

// Its own settings (twoColors, patternColor ... multiplierColor) are a set of
// recolouring parameters; Apply copies them into `parameters`.
class ColorifyTextureUpdater : public engine::Behaviour, public ColorifyToTexture::ColorifyParameters {
public:
    static constexpr std::string_view ClassName = "ColorifyTextureUpdater";

    bool applyOnStart = true;
    bool applyOnUpdate = false;
    std::shared_ptr<engine::Texture> source;
    std::shared_ptr<engine::RenderTexture> output;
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
        ColorifyToTexture::ColorifyParameters::Fields(v);
    }
};
