// A scene loader: after its wait it loads sceneName over the open scenes,
// filling the gauge halfway towards the progress each frame; Escape quits.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

class UILoadScene : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UILoadScene";
    std::string sceneName;
    engine::Ref<engine::Image> gaugeImage;
    float startTime = 0;
    bool isStart = false;
    float waitTime = 1;
    int loadsStarted = 0;

    void Start() override;
    void Update() override;
    void ButtonAct_Start();

    template <class V>
    void Fields(V& v) {
        v("sceneName", sceneName);
        v("gaugeImage", gaugeImage);
        v("waitTime", waitTime);
    }
};
