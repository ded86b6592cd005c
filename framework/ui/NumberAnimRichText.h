// A rich-text number label of doubles that counts to each new value over half
// a second of real time after `delay`, drawn grouped ("1,500") or, when
// formatted and at a million or more, in idle notation. The first value shows
// at once; SetNumber shows a value at once and stops a running count.
#pragma once

#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class NumberAnimRichText {
public:
    static constexpr std::string_view ClassName = "QXPackage.NumberAnimRichText";
    static constexpr float kCountSeconds = 0.5f;

    engine::Ref<engine::Text> text;
    bool isFormatted = false;
    std::string stringFormat;
    float delay = 0;

    NumberAnimRichText() = default;
    NumberAnimRichText(const NumberAnimRichText& other);
    NumberAnimRichText& operator=(const NumberAnimRichText& other);
    ~NumberAnimRichText();

    double Number() const { return _number; }
    void SetNumberAnimated(double value);  // the property's setter
    void SetNumber(double value);
    double currentNum() const { return _currentNum; }
    bool isCounting() const { return tween && tween->isActive(); }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("isFormatted", isFormatted);
        v("stringFormat", stringFormat);
        v("delay", delay);
    }

private:
    void Redraw();
    void StopCount();

    double _number = 0;
    double _currentNum = 0;
    bool _isInited = false;
    engine::TweenPtr tween;
};

}  // namespace QXPackage
