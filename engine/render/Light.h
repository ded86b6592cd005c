// A light; the one tagged "MainLight" is what render settings capture and apply.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Light";
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("color", color);
        v("intensity", intensity);
        v("range", range);
    }
};

}  // namespace engine
