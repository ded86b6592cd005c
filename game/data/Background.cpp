/*
 * Hands the call on to the captured render settings; a background that has none logs a warning
 * with its id instead.
 */
#include "game/data/Background.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void Background::AdjustBackground() {
    if (!_renderSetting) {
        engine::Log::Warningf("Background {}: no render settings", id);
        return;
    }
    _renderSetting->AdjustSetting();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Background) {
    type.BaseType<QXPackage::ModelList<>>();
}
