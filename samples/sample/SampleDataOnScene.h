// The sample scene model: two counters on a component that the start-up hook
// puts into the first scene (on "[SampleDataOnScene]") and keeps for the process.
#pragma once

#include <string_view>

#include "framework/ModelOnScene.h"

class SampleDataOnScene : public ModelOnScene<SampleDataOnScene> {
public:
    static constexpr std::string_view ClassName = "SampleDataOnScene";
    int a = 0;
    int b = 0;

    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
    }
};
