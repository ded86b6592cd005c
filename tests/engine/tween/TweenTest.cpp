// Tweens driven by hand through their step function.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Gives a test one object to move and a log of callbacks. Tweens are stepped directly, so the
// times in a test are exactly those passed to Step.
class TweenTest : public ::testing::Test {
protected:
    testing::Harness h;
    SceneObject* obj = SceneObject::Create("Mover");
    Transform* tr = obj->transform();
    std::vector<std::string> calls;
    // Returns a callback that appends its label to calls, so one comparison checks which callbacks
    // ran, how often and in what order. It keeps a pointer to the fixture and must not run after
    // the test ends.
    Tween::Callback Note(std::string s) {
        return [this, s] { calls.push_back(s); };
    }
};

TEST_F(TweenTest, MovesLinearlyAndCompletesOnce) {
    auto t = Tweens::LocalMove(tr, {10, 0, 0}, 1.0f);
    t->OnComplete(Note("done"));
    // Step returns true while the tween has time left and false in the step that ends it. The
    // three steps add up to 1.25 s, and the surplus does not carry x past 10.
    EXPECT_TRUE(t->Step(0.25f));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 2.5f);
    EXPECT_TRUE(t->Step(0.5f));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 7.5f);
    EXPECT_FALSE(t->Step(0.5f));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_TRUE(t->isComplete());
    // A finished tween ignores both further steps and a completing kill, so the log still holds a
    // single entry.
    t->Step(1.0f);
    t->Kill(true);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, EaseShapesProgressAndOvershootReachesPastTheEnd) {
    auto t = Tweens::LocalMoveX(tr, 10, 1.0f)->SetEase(Ease::OutQuad);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so x is 7.5 instead of 5.
    t->Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 7.5f);

    // The next tween reads its start value from the object, so x must go back to 0 or it would run
    // from 7.5.
    tr->setLocalPosition({0, 0, 0});
    auto back = Tweens::LocalMoveX(tr, 10, 1.0f)->SetEase(Ease::OutBack);
    // OutBack at 0.5 is 1 + 2.70158 * (-0.125) + 1.70158 * 0.25 = 1.0876975, so x passes the
    // target before it settles on 10. Progress must therefore not be clamped after easing.
    back->Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 10.876975f, 1e-4f);
    back->Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
}

TEST_F(TweenTest, CustomCurve) {
    // A custom curve receives progress from 0 to 1, not seconds. One of two seconds is 0.5, its
    // cube is 0.125, and 0.125 * 8 = 1.
    auto t = Tweens::LocalMoveX(tr, 8, 2.0f)->SetEase([](float x) { return x * x * x; });
    t->Step(1.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 1.0f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsTakenWhenTheStepBegins) {
    auto t = Tweens::LocalMoveX(tr, 10, 0.5f)->SetDelay(0.2f);
    t->OnComplete(Note("done"));
    t->Step(0.1f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 0);
    tr->setLocalPosition({4, 0, 0});  // moved by someone else during the delay
    // The first 0.1 s uses up the delay and the other 0.25 s is half of the move, carried over
    // within the same step. Half way from 4 to 10 is 7; a start value taken when the tween was
    // made would have given 5.
    t->Step(0.1f + 0.25f);
    EXPECT_NEAR(tr->localPosition().x, 7.0f, 1e-5f);
    EXPECT_TRUE(calls.empty());
    t->Step(0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    // The full duration counts the delay too: 0.2 + 0.5.
    EXPECT_FLOAT_EQ(t->fullDuration(), 0.7f);
}

TEST_F(TweenTest, SequenceAppendsJoinsWaitsAndCalls) {
    SceneObject* other = SceneObject::Create("Other");
    auto seq = Tweens::Sequence();
    // The timeline is: x move from 0 to 1 s, y move from 1 to 2 s with the scale beside it from 1
    // to 1.5 s, then a wait until 2.5 s, where the callback sits. Join starts a step together with
    // the last appended one and does not lengthen the sequence here, because the scale is shorter
    // than the move.
    seq->Append(Tweens::LocalMoveX(tr, 10, 1.0f)->OnComplete(Note("a")));
    seq->Append(Tweens::LocalMoveY(tr, 4, 1.0f)->OnComplete(Note("b")));
    seq->Join(Tweens::Scale(other->transform(), 3.0f, 0.5f)->OnComplete(Note("c")));
    seq->AppendInterval(0.5f)->AppendCallback(Note("cb"))->OnComplete(Note("seq"));
    EXPECT_FLOAT_EQ(seq->duration(), 2.5f);

    seq->Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 1.0f);
    seq->Step(0.75f);  // 1.25: the joined scale runs with the second move
    // At 1.25 s the y move is a quarter done, 4 * 0.25 = 1, and the 0.5 s scale is half done,
    // midway between 1 and 3. The x move ended on its exact end value although the step jumped
    // past 1 s.
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // The scale ends at 1.5 s and the y move at 2 s, so "c" is logged before "b": callbacks follow
    // end times, not the order in which steps were added.
    seq->Step(0.5f);  // 1.75
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    seq->Step(0.5f);  // 2.25: in the interval
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "b"}));
    // A callback placed at the very end still runs, and it runs before the OnComplete of the
    // sequence itself.
    seq->Step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "b", "cb", "seq"}));
    EXPECT_FALSE(seq->isActive());
}

TEST_F(TweenTest, OneLargeStepRunsChainedStepsInOrder) {
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::LocalMoveX(tr, 10, 1.0f));
    // Starts from where the first move ended.
    seq->Append(Tweens::To([this] { return tr->localPosition().x; },
                           [this](const float& v) {
                               tr->setLocalPosition({v, 0, 0});
                           },
                           20.0f, 1.0f));
    // One step finishes the first move and runs half of the second. The getter must be read only
    // after the first move has written 10, so the result is halfway from 10 to 20; read any
    // earlier, it would give less than 15.
    seq->Step(1.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 15.0f);
}

TEST_F(TweenTest, NestedDelayCountsInTheSequence) {
    auto seq = Tweens::Sequence();
    // The child's own delay takes up room in the sequence, so the callback lands at 0.7 s and not
    // at 0.5 s.
    seq->Append(Tweens::LocalMoveX(tr, 10, 0.5f)->SetDelay(0.2f));
    seq->AppendCallback(Note("after"));
    EXPECT_FLOAT_EQ(seq->duration(), 0.7f);
    // After the 0.2 s delay, 0.25 s of the 0.5 s move has run, which is half of 10.
    seq->Step(0.45f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 5.0f);
    seq->Step(0.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

TEST_F(TweenTest, SequenceEaseRemapsTheWholeTimeline) {
    auto seq = Tweens::Sequence()->SetEase(Ease::OutQuad)->SetDelay(0.2f);
    seq->Join(Tweens::LocalMoveX(tr, 10, 1.0f));
    seq->Join(Tweens::Scale(tr, 3.0f, 1.0f));
    // The delay takes 0.2 s and leaves 0.5 s of a one-second timeline. OutQuad turns that into
    // 0.75, so x is 7.5 and the scale is 1 + 2 * 0.75 = 2.5. The ease bends the time of the
    // sequence, and both linear children follow it.
    seq->Step(0.7f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(tr->localScale().x, 2.5f);
}

TEST_F(TweenTest, OvershootingSequenceEaseCarriesJoinedTweens) {
    auto seq = Tweens::Sequence()->SetEase(Ease::OutBack);
    seq->Join(Tweens::LocalMoveX(tr, 10, 1.0f));
    // The eased time is about 1.0877 s, past the end of the child. The child has to carry on
    // beyond its end value here and must not count as finished, because the eased time comes back
    // to 1 later.
    seq->Step(0.5f);
    EXPECT_NEAR(tr->localPosition().x, 10.876975f, 1e-4f);
    // At 0.75 the curve gives about 1.064, so the child is still beyond 10 after being past its
    // end in the step before.
    seq->Step(0.25f);
    EXPECT_GT(tr->localPosition().x, 10.0f);
    seq->Step(0.25f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
}

TEST_F(TweenTest, KillWithoutCompletingStopsWhereItStands) {
    auto seq = Tweens::Sequence()->OnComplete(Note("seq"));
    seq->Append(Tweens::LocalMoveX(tr, 10, 1.0f)->OnComplete(Note("a")));
    seq->AppendCallback(Note("cb"));
    seq->Step(0.3f);
    // At 0.3 s the move stands at 3. A plain kill freezes it there, and neither the steps nor the
    // sequence report completion, even when Step is called again.
    seq->Kill();
    EXPECT_FALSE(seq->isActive());
    seq->Step(1.0f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, KillWithCompletingRunsToTheEndWithEveryCallback) {
    auto seq = Tweens::Sequence()->SetDelay(1.0f)->OnComplete(Note("seq"));
    seq->Append(Tweens::LocalMoveX(tr, 10, 1.0f)->OnComplete(Note("a")));
    seq->AppendCallback(Note("cb"));
    seq->Append(Tweens::LocalMoveY(tr, 5, 1.0f));
    seq->Step(0.5f);  // still in the delay
    // A completing kill skips the rest of the delay and runs all the steps in order, so both moves
    // reach their ends and "cb" comes between "a" and "seq".
    seq->Kill(true);
    EXPECT_EQ(tr->localPosition(), glm::vec3(10, 5, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "cb", "seq"}));
    EXPECT_TRUE(seq->isComplete());
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    auto t = Tweens::LocalMoveX(tr, 10, 1.0f)->OnComplete(Note("done"));
    t->Step(0.5f);
    Destroy(obj);
    h.Step();  // the object goes at the end of the frame
    // With the target gone, Step ends the tween instead of writing to it. The completing kill
    // afterwards has nothing to finish, so there is no callback and isComplete stays false.
    EXPECT_FALSE(t->Step(1.0f));
    t->Kill(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(t->isComplete());
}

TEST_F(TweenTest, SequenceSkipsAStepWhoseTargetIsGoneAndRunsOn) {
    SceneObject* doomed = SceneObject::Create("Doomed");
    auto seq = Tweens::Sequence()->OnComplete(Note("seq"));
    seq->Append(Tweens::LocalMoveX(doomed->transform(), 10, 1.0f));
    // Both moves run side by side, so the lost one must not stop the other. The sequence still
    // completes at 1 s.
    seq->Join(Tweens::LocalMoveX(tr, 10, 1.0f));
    seq->Step(0.5f);
    Destroy(doomed);
    h.Step();
    seq->Step(0.5f);
    EXPECT_FLOAT_EQ(tr->localPosition().x, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"seq"});
}

TEST_F(TweenTest, ZeroDurationSetsTheEndAtOnce) {
    auto t = Tweens::LocalMoveX(tr, 3, 0.0f)->OnComplete(Note("done"));
    // Even a step of zero seconds finishes a tween of zero length, so progress must not depend on
    // dividing by the duration.
    EXPECT_FALSE(t->Step(0.0f));
    EXPECT_FLOAT_EQ(tr->localPosition().x, 3.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, ATweenGoesIntoOneSequenceOnly) {
    auto child = Tweens::LocalMoveX(tr, 3, 1.0f);
    auto a = Tweens::Sequence()->Append(child);
    // The child already belongs to the first sequence, so this Append adds nothing and logs a
    // message. It still returns the sequence, so a chain of calls can go on.
    auto b = Tweens::Sequence()->Append(child);
    EXPECT_EQ(a->stepCount(), 1u);
    EXPECT_EQ(b->stepCount(), 0u);
    EXPECT_TRUE(h.log.Contains("one other tween only"));
}

TEST_F(TweenTest, LocalRotateTurnsTheShortWay) {
    tr->setLocalEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees through 360, with its midpoint at 0. Going the
    // long way would put the midpoint at 180.
    Tweens::LocalRotate(tr, {0, 10, 0}, 1.0f)->Step(0.5f);
    // The same direction may be read back as nearly 360, so the angle is normalised before it is
    // compared with 0.
    glm::vec3 e = NormalizeAngles(tr->localEulerAngles());
    EXPECT_NEAR(e.y, 0.0f, 1e-3f);
}

TEST_F(TweenTest, RectImageTextCameraAndVolume) {
    auto* rect = obj->AddComponent<RectTransform>();
    auto* image = obj->AddComponent<Image>();
    auto* text = obj->AddComponent<Text>();
    auto* cam = obj->AddComponent<Camera>();
    auto* src = obj->AddComponent<AudioSource>();
    image->color = {1, 1, 1, 1};
    std::vector<TweenPtr> all = {
        Tweens::AnchorPos(rect, {100, 50}, 1),
        Tweens::SizeDelta(rect, {300, 100}, 1),
        Tweens::Fade(image, 0, 1),
        Tweens::ColorTo(text, {0, 0, 0, 1}, 1),
        Tweens::FieldOfView(cam, 40, 1),
        Tweens::OrthoSize(cam, 7, 1),
        Tweens::Volume(src, 0, 1),
        Tweens::FillAmount(image, 0, 1),
    };
    // Half of each one-second tween gives the midpoint between the start value and the target. The
    // expected numbers therefore also fix the starting values: a size of 100 by 100, a field of
    // view of 60, an orthographic size of 5, and a volume and fill of 1.
    for (auto& t : all) t->Step(0.5f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(50, 25));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(200, 100));
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(text->color.r, 0.5f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
    EXPECT_FLOAT_EQ(src->volume, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
}

}  // namespace
}  // namespace engine
