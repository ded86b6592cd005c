/*
 * Awake copies the colour names into colorIds, and each update sets those colours from their
 * gradients; without a material nothing is set.
 */
#include "framework/MatColorsAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(MatColorsAnimation) {
    type.BaseType<UpdatableBehaviour>();
}

void MatColorsAnimation::Awake() {
    // Cleared first so that entry i of colorIds stays matched to entry i of colors.
    colorIds.clear();
    for (auto& c : colors) colorIds.push_back(c.colorName);
    if (!mat)
        engine::Log::Warningf("material colour animation on '{}' has no material", sceneObject()->name());
}

void MatColorsAnimation::OnUpdate(float, float, float currentTime, float) {
    if (!mat) return;
    // One position for all gradients keeps the colours in step.
    float at = CurveClock::Frac(timeScale * currentTime);
    // Entries added after Awake have no resolved id and are left alone.
    size_t n = std::min(colors.size(), colorIds.size());
    for (size_t i = 0; i < n; ++i) mat->SetColor(colorIds[i], colors[i].gradient.Evaluate(at));
}

}  // namespace QXPackage
