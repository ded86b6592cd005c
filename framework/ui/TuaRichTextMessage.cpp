/*
 * Empties the label, starts the typing tween and reports done without waiting for the text to
 * finish.
 */
#include "framework/ui/TuaRichTextMessage.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"

namespace QXPackage {

ENGINE_REFLECT(TuaRichTextMessage) {}

void TuaRichTextMessage::Next(EndCallback endCallback) {
    // The tween is shared by all instances, so this also stops typing begun by another action.
    if (_typing) _typing->Kill(false);
    _typing = nullptr;
    if (engine::Text* label = text.get()) {
        label->SetText("");
        _typing = engine::Tweens::Typing(label, Localization::Get(textCode), 0.5f);
    }
    Report(endCallback);
}

}  // namespace QXPackage
