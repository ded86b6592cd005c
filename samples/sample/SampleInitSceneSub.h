// Sample of the scene initialisation the scene loads wait for: it logs
// "Scene Init A", and a second later "Scene Init B" before it answers.
#pragma once

#include <functional>
#include <string_view>

#include "framework/InitSceneFromPM.h"

class SampleInitSceneSub : public QXPackage::InitSceneFromPM {
public:
    static constexpr std::string_view ClassName = "SampleInitSceneSub";

    std::function<void()> _callback;

    void InitScene(std::function<void()> callback) override;
    void InitEnd();

    template <class V>
    void Fields(V&) {}
};
