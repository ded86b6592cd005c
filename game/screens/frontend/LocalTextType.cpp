/*
 * Copies the current language's font style onto the text component that Awake finds on the same
 * object.
 */
#include "game/screens/frontend/LocalTextType.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(LocalTextType) {
    type.Method("OnLocalize", &LocalTextType::OnLocalize);
}

void LocalTextType::Awake() {
    _tm = sceneObject()->GetComponent<engine::Text>();
}

void LocalTextType::OnLocalize() {
    if (!_tm) return;
    LocalOption option = Localization::GetCurrentLocalOption();
    // An option without a language code leaves the label as it was.
    if (option.localCode.empty()) return;
    // A style other than SC or None keeps the last setting.
    if (option.fontStyle == LocalOption::FontStyles::SC)
        _tm->smallCaps = true;
    else if (option.fontStyle == LocalOption::FontStyles::None)
        _tm->smallCaps = false;
}

}  // namespace QXPackage::Vorlane
