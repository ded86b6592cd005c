// Types a text into a label over the step's duration: the label shows the first
// n visible characters, n growing evenly with the progress. Rich-text tags are
// whole units that are never cut: a tag appears together with the character
// after it (an inline sprite tag counts as one visible character), and tags that
// follow the last shown character are shown with it, so that the finished label
// holds exactly the full text. Characters are UTF-8 code points.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/TweenStep.h"

namespace engine {

class Text;

class TypingStep : public TweenStep {
public:
    TypingStep(Text* label, std::string text, float seconds);

    // Byte offsets at which the label's text ends after 0, 1, ... n visible characters.
    static std::vector<size_t> Cuts(const std::string& text);

    void Begin() override;
    void Apply(float progress) override;

private:
    Text* _label;
    std::string _text;
    std::vector<size_t> _cuts;
    int _shown = -1;
};

}  // namespace engine
