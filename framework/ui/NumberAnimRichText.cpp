/*
 * Counts a text label from the number it shows to a new one by means of a tween. SetNumberAnimated
 * starts the count, SetNumber jumps, and both draw through Redraw. The tween's setter captures
 * this, so a count must be killed before the label goes away.
 */
#include "framework/ui/NumberAnimRichText.h"

#include "engine/tween/Tweens.h"
#include "framework/DoubleExtension.h"
#include "framework/NumberFormat.h"
#include "framework/ui/NumberAnimText.h"

namespace QXPackage {

NumberAnimRichText::NumberAnimRichText(const NumberAnimRichText& other) {
    *this = other;
}

NumberAnimRichText& NumberAnimRichText::operator=(const NumberAnimRichText& other) {
    if (this == &other) return *this;
    // Only the settings are copied; the number, the first-value flag and any running count stay
    // the target's own.
    text = other.text;
    isFormatted = other.isFormatted;
    stringFormat = other.stringFormat;
    delay = other.delay;
    return *this;
}

NumberAnimRichText::~NumberAnimRichText() {
    StopCount();
}

void NumberAnimRichText::StopCount() {
    if (tween) tween->Kill();
    tween.reset();
}

void NumberAnimRichText::SetNumberAnimated(double value) {
    _number = value;
    if (!_isInited) {
        _isInited = true;
        // Making both numbers equal is what shows the first value without a count, by way of the
        // early return below.
        _currentNum = value;
    }
    Redraw();
    if (_currentNum == _number) return;
    StopCount();
    double from = _currentNum, to = _number;
    // Shared by the getter and the setter, which both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    tween = engine::Tweens::To([progress] { return *progress; },
                               [this, progress, from, to](const float& p) {
                                   *progress = p;
                                   // The end value is taken as it is, so no floating-point
                                   // remainder is left; from 100 to 300, a progress of 0.5 gives
                                   // 200.
                                   _currentNum = p >= 1 ? to : from + (to - from) * double(p);
                                   Redraw();
                               },
                               1.0f, kCountSeconds, text.get());
    tween->SetUpdate(true)->SetDelay(delay);
}

void NumberAnimRichText::SetNumber(double value) {
    StopCount();
    _isInited = true;
    _number = value;
    _currentNum = value;
    Redraw();
}

void NumberAnimRichText::Redraw() {
    if (!text) return;
    if (isFormatted && _currentNum >= 1000000)
        text->text = DoubleExtension::ToFormatted(_currentNum);
    else if (stringFormat.empty())
        text->text = NumberFormat::Grouped(_currentNum);
    else
        text->text = FormatNumberText(stringFormat, _currentNum);
}

}  // namespace QXPackage
