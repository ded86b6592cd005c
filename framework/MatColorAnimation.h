// Cycles one colour property of a material through a gradient, once per
// 1 / timeScale seconds of scaled time since start.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Gradient.h"
#include "engine/render/Material.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class MatColorAnimation : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MatColorAnimation";

    engine::Gradient gradient;
    std::string colorName;
    std::shared_ptr<engine::Material> mat;
    float timeScale = 1;
    // The resolved property; the engine keys material properties by name.
    std::string colorID;

    void Awake() override { colorID = colorName; }
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("gradient", gradient);
        v("colorName", colorName);
        v("mat", mat);
        v("timeScale", timeScale);
    }
};

}  // namespace QXPackage
