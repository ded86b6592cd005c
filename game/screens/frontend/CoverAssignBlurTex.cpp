/*
 * Tints a material by writing its "_Color", mixing two stored colours by the progress in _alpha.
 * One pair of methods leads from the initial colour to the cover colour, the other from the cover
 * colour to the hidden one. Within a pair, the update step reads _alpha and the completing step
 * ignores it and sets the exact end colour.
 */
#include "game/screens/frontend/CoverAssignBlurTex.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(CoverAssignBlurTex) {
    type.Method("UpdateCoverAlpha", &CoverAssignBlurTex::UpdateCoverAlpha);
    type.Method("CompleteCoverColor", &CoverAssignBlurTex::CompleteCoverColor);
    type.Method("UpdateCoverAlphaToHide", &CoverAssignBlurTex::UpdateCoverAlphaToHide);
    type.Method("CompleteCoverColorToHide", &CoverAssignBlurTex::CompleteCoverColorToHide);
}

namespace {

// Linear in all four channels, alpha included: 0.2 to 0.8 at a = 0.5 gives 0.5.
engine::Color Blend(const engine::Color& from, const engine::Color& to, float a) {
    return {from.r + (to.r - from.r) * a, from.g + (to.g - from.g) * a, from.b + (to.b - from.b) * a,
            from.a + (to.a - from.a) * a};
}

}  // namespace

void CoverAssignBlurTex::SetColor(const engine::Color& c) {
    if (_mat) _mat->SetColor("_Color", c);
}

void CoverAssignBlurTex::UpdateCoverAlpha() {
    // Clamping keeps an overshooting _alpha, say 1.1, from running past the cover colour.
    SetColor(Blend(_initColor, _coverColor, std::clamp(_alpha, 0.0f, 1.0f)));
}

void CoverAssignBlurTex::CompleteCoverColor() {
    SetColor(_coverColor);
}

void CoverAssignBlurTex::UpdateCoverAlphaToHide() {
    SetColor(Blend(_coverColor, _hideColor, std::clamp(_alpha, 0.0f, 1.0f)));
}

void CoverAssignBlurTex::CompleteCoverColorToHide() {
    SetColor(_hideColor);
}

}  // namespace QXPackage::Vorlane
