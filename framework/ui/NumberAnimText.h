// A number label that counts to each new value over half a second of real
// time (so that it counts on paused screens too). The first value shows at
// once; SetNumber shows a value at once and stops a running count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace QXPackage {

class NumberAnimText {
public:
    static constexpr std::string_view ClassName = "QXPackage.NumberAnimText";
    static constexpr float kCountSeconds = 0.5f;

    engine::Ref<engine::Text> text;
    bool isFormatted = false;
    // "{0}" stands for the number ("{0:N0}" for it grouped); empty for the plain number.
    std::string stringFormat;

    NumberAnimText() = default;
    NumberAnimText(const NumberAnimText& other);
    NumberAnimText& operator=(const NumberAnimText& other);
    ~NumberAnimText();

    int64_t Number() const { return _number; }
    void SetNumberAnimated(int64_t value);  // the property's setter
    void SetNumber(int64_t value);
    int64_t currentNum() const { return _currentNum; }
    bool isCounting() const { return tween && tween->isActive(); }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("isFormatted", isFormatted);
        v("stringFormat", stringFormat);
    }

private:
    void Redraw();
    void StopCount();

    int64_t _number = 0;
    int64_t _currentNum = 0;
    bool _isInited = false;
    engine::TweenPtr tween;
};

// Fills "{0}" (plain) and "{0:N0}" (grouped) in a label format.
std::string FormatNumberText(const std::string& format, double value);

}  // namespace QXPackage
