// A rich-text label with an optional slot rectangle that is sized to the text:
// empty text gives the slot width 0 (and can hide it), other text the text's
// width plus a margin, at least the minimum width. It can type a text in.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

struct RichTextSlot {
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _aSlot;
    float _margin = 0;
    float _minWidth = 0;
    bool _emptyToDisable = false;

    // The label's text ("" without a label).
    std::string Text() const;
    // Writes the text and re-measures the slot.
    void Text(const std::string& value);
    // Writes the current text again, so the slot is measured anew.
    void Update();
    bool IsNull() const { return !_text; }
    // Empties the label, then types the message in over the duration (rich-text
    // tags whole) after the delay, measuring the slot anew as it grows.
    engine::TweenPtr DoText(const std::string& message, float duration, float startDelay);

    template <class V>
    void Fields(V& v) {
        v("_text", _text);
        v("_aSlot", _aSlot);
        v("_margin", _margin);
        v("_minWidth", _minWidth);
        v("_emptyToDisable", _emptyToDisable);
    }
};

}  // namespace QXPackage::Vorlane
