/*
 * Types rich text into a label step by step and compares the shown string after each step, where a
 * tag never appears in part and a sprite tag counts as one visible unit. The cut positions are
 * also checked directly, as byte offsets into the string.
 */
#include "engine/tween/TypingStep.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

TEST(TypingStep, TagsStayWholeAndGoWithTheirCharacters) {
    testing::Harness h;
    auto* label = SceneObject::Create("Label")->AddComponent<Text>();
    // Visible units: A B C (sprite) D = 5.
    std::string full = "<color=#FF0000>AB</color>C<sprite name=star>D<size=80%></size>";
    auto t = Tweens::Typing(label, full, 1.0f);
    struct Case {
        float at;
        const char* shown;
    };
    // Five units in one second take 0.2 s each. The first step of 0.1 s puts the later checks in
    // the middle of a unit, at 0.3, 0.5, 0.7 and 0.9 s, away from rounding at the borders.
    const Case cases[] = {
        {0.1f, ""},
        {0.2f, "<color=#FF0000>A"},
        {0.2f, "<color=#FF0000>AB</color>"},
        {0.2f, "<color=#FF0000>AB</color>C"},
        {0.2f, "<color=#FF0000>AB</color>C<sprite name=star>"},
        {0.1f, "<color=#FF0000>AB</color>C<sprite name=star>D<size=80%></size>"},
    };
    for (const auto& c : cases) {
        t->Step(c.at);
        EXPECT_EQ(label->text, c.shown) << "after " << t->elapsed();
    }
    EXPECT_FALSE(t->isActive());
}

TEST(TypingStep, CountsCodePointsAndKeepsStrayBrackets) {
    // Korean syllables are three bytes each; "a < b" holds no tag.
    auto cuts = TypingStep::Cuts("턴 a < b");
    // Seven characters give eight cuts, because the list starts with the empty text at offset 0.
    ASSERT_EQ(cuts.size(), 8u);
    EXPECT_EQ(cuts[1], 3u);
    EXPECT_EQ(cuts.back(), std::string("턴 a < b").size());
}

TEST(TypingStep, KilledTypingKeepsWhatIsShown) {
    testing::Harness h;
    auto* label = SceneObject::Create("Label")->AddComponent<Text>();
    auto t = Tweens::Typing(label, "abcd", 1.0f);
    t->Step(0.5f);
    t->Kill();
    EXPECT_EQ(label->text, "ab");
}

}  // namespace
}  // namespace engine
