// A shine sweep over the image on the same object: a soft bright band crosses
// it from left to right, then rests, over and over while the component is
// enabled; disabled, nothing is drawn. Sweeps run on unscaled time so that
// menus shine while the game is paused, and every enable starts a fresh sweep.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class UIShiny : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.UIShiny";
    float width = 0.3f;     // the band's width as a share of the image's width
    float duration = 0.8f;  // seconds one sweep takes
    float interval = 1.6f;  // seconds of rest after each sweep
    Color color{1, 1, 1, 0.55f};

    // The band's centre across the image (0 the left edge, 1 the right) while a
    // sweep runs; empty while resting or off. A sweep starts half a band left of
    // the image and ends half a band right of it.
    std::optional<float> BandCentre() const;
    float sweepTime() const { return _time; }

    void OnEnable() override { _time = 0; }
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("width", width);
        v("duration", duration);
        v("interval", interval);
        v("color", color);
    }

private:
    float _time = 0;
};

}  // namespace engine
