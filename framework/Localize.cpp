/*
 * Looks up the text for key and puts it on a label. Start, a later OnEnable and OnLocalize all go
 * through DoLocalize, which hands the text to setValue. An empty key or text leaves the label's
 * text as it was.
 */
#include "framework/Localize.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "framework/Localization.h"
#include "framework/LocalizeLabels.h"

namespace QXPackage {

ENGINE_REFLECT(Localize) {
    type.Method("OnLocalize", &Localize::OnLocalize);
}

void Localize::Awake() {
    LocalizeLabels::FillFromObject(*this, _tm, _lbl, &_lbMesh);
}

void Localize::Start() {
    mStarted = true;
    DoLocalize();
}

void Localize::OnEnable() {
    // Start does the first localisation, so nothing is shown before it has run.
    if (!mStarted) return;
    StopTyping();
    DoLocalize();
}

void Localize::OnLocalize() {
    DoLocalize();
}

void Localize::DoLocalize() {
    if (_tm) {
        LocalOption option = Localization::GetCurrentLocalOption();
        if (!option.IsNull()) _tm->smallCaps = option.fontStyle == LocalOption::FontStyles::SC;
    }
    if (!key.empty()) setValue(Localization::Get(key));
}

void Localize::setValue(const std::string& value) {
    if (value.empty()) return;
    const std::string text = toUpper ? engine::Utf8::ToUpper(value) : value;
    if (_tm) {
        // A typing still under way could go on writing the previous text over the new one.
        StopTyping();
        if (_typingAnimLength == 0) {
            _tm->text = text;
            _tm->maxVisibleCharacters = -1;
        } else {
            // Cleared at once, so the old text doesn't stand through _typingAnimDelay.
            _tm->text.clear();
            tween = engine::Tweens::Typing(_tm.get(), text, _typingAnimLength);
            tween->SetDelay(_typingAnimDelay);
        }
        return;
    }
    LocalizeLabels::ShowFirst(nullptr, _lbl.get(), _lbMesh.get(), text);
}

void Localize::StopTyping() {
    if (tween && tween->isActive()) tween->Kill();
    tween = nullptr;
}

}  // namespace QXPackage
