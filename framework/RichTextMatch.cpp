/*
 * Copies the source label's text to the targets on enable, then compares it on every pass with
 * _oldText, the last text copied.
 */
#include "framework/RichTextMatch.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RichTextMatch) {
    type.BaseType<UpdatableBehaviour>();
}

void RichTextMatch::DoOnEnable() {
    if (!_srcText) {
        engine::Log::Warningf("text match on '{}' has no source label", sceneObject()->name());
        return;
    }
    _oldText = _srcText->text;
    CopyToTargets();
}

void RichTextMatch::Match() {
    // A target changed by other code keeps its own text until the source changes.
    if (!_srcText || _srcText->text == _oldText) return;
    _oldText = _srcText->text;
    CopyToTargets();
}

void RichTextMatch::CopyToTargets() {
    for (auto& t : _targetTexts)
        if (t) t->text = _oldText;
}

}  // namespace QXPackage
