// Fits its panel to the device's safe area (the screen without notches and
// rounded corners), read again every half second.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage {

class SafeArea : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.SafeArea";

    engine::Ref<engine::RectTransform> Panel;
    bool isHorizontal = true;
    engine::Rect LastSafeArea{};
    // The canvas above, whose reference resolution stands for the canvas scaler's.
    engine::Ref<engine::Canvas> canvasScaler;

    void Refresh();
    engine::Rect GetSafeArea();
    void ApplySafeArea(engine::Rect r);
    void ApplyCVScaler(engine::Rect r);
    void RepeatRefresh();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace QXPackage
