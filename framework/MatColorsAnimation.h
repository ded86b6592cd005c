// Cycles several colour properties of one material, each through its own
// gradient, once per 1 / timeScale seconds of scaled time since start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Gradient.h"
#include "engine/render/Material.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class MatColorsAnimation : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.MatColorsAnimation";

    struct ColorEntity {
        std::string colorName;
        engine::Gradient gradient;

        template <class V>
        void Fields(V& v) {
            v("colorName", colorName);
            v("gradient", gradient);
        }
    };

    std::vector<ColorEntity> colors;
    std::shared_ptr<engine::Material> mat;
    float timeScale = 1;
    // The resolved properties, one per entry of `colors`; the engine keys
    // material properties by name.
    std::vector<std::string> colorIds;

    void Awake() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("colors", colors);
        v("mat", mat);
        v("timeScale", timeScale);
    }
};

}  // namespace QXPackage
