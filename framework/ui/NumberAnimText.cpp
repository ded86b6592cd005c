/*
 * Counts a whole-number label towards a new value and supplies the small format filler that the
 * rich-text label also uses. SetNumberAnimated tweens a progress from 0 to 1 and derives the shown
 * number from it, while SetNumber stops the tween and jumps. Every change ends in Redraw, which
 * picks the notation from the number now on display.
 */
#include "framework/ui/NumberAnimText.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/LongExtension.h"
#include "framework/NumberFormat.h"

namespace QXPackage {

std::string FormatNumberText(const std::string& format, double value) {
    std::string out;
    // There is no step in the loop header, so each branch must advance i itself.
    for (size_t i = 0; i < format.size();) {
        if (format.compare(i, 3, "{0}") == 0) {
            // Rounds to the nearest whole number, halves away from zero: "Lv {0}" with 12.5 gives
            // "Lv 13".
            out += std::to_string(int64_t(std::llround(value)));
            i += 3;
        } else if (format.compare(i, 6, "{0:N0}") == 0 || format.compare(i, 6, "{0:n0}") == 0) {
            NumberFormat::AppendGrouped(out, value);
            i += 6;
        } else {
            // Any other text is copied as it stands, including placeholders such as "{1}".
            out += format[i++];
        }
    }
    return out;
}

NumberAnimText::NumberAnimText(const NumberAnimText& other) {
    *this = other;
}

NumberAnimText& NumberAnimText::operator=(const NumberAnimText& other) {
    if (this == &other) return *this;
    // A copy shows the same settings; it does not share the running count.
    text = other.text;
    isFormatted = other.isFormatted;
    stringFormat = other.stringFormat;
    return *this;
}

NumberAnimText::~NumberAnimText() {
    // The tween's setter captures this, so it must not outlive the label.
    StopCount();
}

void NumberAnimText::StopCount() {
    if (tween) tween->Kill();
    tween.reset();
}

void NumberAnimText::SetNumberAnimated(int64_t value) {
    _number = value;
    if (!_isInited) {
        _isInited = true;
        _currentNum = value;
    }
    Redraw();
    if (_currentNum == _number) return;
    StopCount();
    // A count that interrupts another starts from the number on display, so the label does not
    // jump.
    int64_t from = _currentNum, to = _number;
    auto progress = std::make_shared<float>(0.0f);
    tween = engine::Tweens::To([progress] { return *progress; },
                               [this, progress, from, to](const float& p) {
                                   *progress = p;
                                   // Rounds the distance covered: from 10 to 15 at progress 0.5,
                                   // 2.5 becomes 3 and the label shows 13.
                                   _currentNum = from + int64_t(std::llround(double(to - from) * double(p)));
                                   Redraw();
                               },
                               1.0f, kCountSeconds, text.get());
    tween->SetUpdate(true);
}

void NumberAnimText::SetNumber(int64_t value) {
    // A value shown at once replaces whatever a count was heading for.
    StopCount();
    _isInited = true;
    _number = value;
    _currentNum = value;
    Redraw();
}

void NumberAnimText::Redraw() {
    if (!text) return;
    // Tested on the counting number, so the notation can change midway; from 1000 up, stringFormat
    // is not used.
    if (isFormatted && _currentNum >= 1000)
        text->text = LongExtension::ToFormatted(_currentNum);
    else if (stringFormat.empty())
        text->text = std::to_string(_currentNum);
    else
        text->text = FormatNumberText(stringFormat, double(_currentNum));
}

}  // namespace QXPackage
