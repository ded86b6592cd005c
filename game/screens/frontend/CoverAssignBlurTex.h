// The colour of a screen cover's material, blended by _alpha between its
// starting colour, the cover colour and the hidden colour; a menu's tweens
// drive the four steps. Its menu events do nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/IMenuEventHandler.h"

namespace QXPackage::Vorlane {

class CoverAssignBlurTex : public engine::Behaviour, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CoverAssignBlurTex";

    engine::Ref<engine::RawImage> _iCover;
    bool _useUICamControl = false;
    engine::Color _coverColor = engine::Color::White();
    engine::Color _hideColor = engine::Color::White();
    engine::Color _initColor = engine::Color::White();
    float _duration = 0.2f;
    float _resolution = 0.1f;
    float _alpha = 0;
    std::shared_ptr<engine::Material> _mat;
    engine::TweenPtr _tween;

    void OnMenuOpening() override {}
    void OnMenuLive() override {}
    void OnMenuStateChange() override {}
    void OnMenuClosing() override {}

    void UpdateCoverAlpha();
    void CompleteCoverColor();
    void UpdateCoverAlphaToHide();
    void CompleteCoverColorToHide();

    template <class V>
    void Fields(V& v) {
        v("_iCover", _iCover);
        v("_useUICamControl", _useUICamControl);
        v("_coverColor", _coverColor);
        v("_hideColor", _hideColor);
        v("_initColor", _initColor);
        v("_duration", _duration);
        v("_resolution", _resolution);
        v("_alpha", _alpha);
        v("_mat", _mat);
    }

private:
    void SetColor(const engine::Color& c);
};

}  // namespace QXPackage::Vorlane
