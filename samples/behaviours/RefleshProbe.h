// An on-screen button that has a reflection probe render again: a box titled
// "ReflectionProbe" at the bottom right with a "Reflesh" button, which stays
// away while the render runs.
#pragma once

#include <string_view>

#include "engine/imgui/GuiBehaviour.h"
#include "engine/render/ReflectionProbe.h"

class RefleshProbe : public engine::GuiBehaviour {
public:
    static constexpr std::string_view ClassName = "RefleshProbe";

    bool isReflesh = false;
    bool isButtonActive = true;
    engine::Ref<engine::ReflectionProbe> probeComponent;
    int renderID = 0;

    void Update() override;
    void OnGUI() override;

    template <class V>
    void Fields(V& v) {
        v("isReflesh", isReflesh);
        v("isButtonActive", isButtonActive);
        v("probeComponent", probeComponent);
    }
};
