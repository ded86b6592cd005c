// Rewarded ads over the local ad stand-in: the ad slot from empty to loaded,
// shown and used; the reward callback 0.5 s after the ad ends, whatever the
// order of its events; failures to load or open; the 5 s retry; and a load
// that never answers.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/services/RewardedAds.h"
#include "framework/ui/AdvertiseUpdatable.h"
#include "framework/ui/RewardAdHandler.h"
#include "framework/ui/RewardAds.h"

namespace fwtest {
namespace {

using namespace QXPackage;
using Event = engine::RewardedAds::ShowEvent;
using Load = engine::RewardedAds::LoadOutcome;

// Runs the rewarded-ad flow against a scripted ad service, with frames stepped by hand. ScriptLoad
// and ScriptShow choose what the service does, Initialize starts the first load, and View()
// requests an ad and collects the answer. The service and RewardAdHandler both keep static state,
// so the fixture resets them before and after each test. Timing matters throughout: a load needs a
// frame to answer, the requester hears back after 0.5 s, and retries fall on 5 s marks.
class RewardedAdsTest : public ::testing::Test {
protected:
    RewardedAdsTest() {
        engine::RewardedAds::Reset();
        RewardAdHandler::Reset();
    }
    ~RewardedAdsTest() override {
        engine::RewardedAds::Reset();
        RewardAdHandler::Reset();
    }
    // Shows an ad and returns what the requester heard, checking it hears nothing before 0.5 s.
    std::optional<bool> View() {
        // Left empty until the callback runs, so "not told yet" stays distinct from "told false".
        // The two steps stop at 0.4 s and 0.6 s, either side of the 0.5 s delay; an empty result
        // means no answer came by then.
        std::optional<bool> heard;
        RewardAds::ViewRewardAd([&heard](bool r) { heard = r; });
        w.h.StepSeconds(0.4f);
        EXPECT_FALSE(heard.has_value());
        w.h.StepSeconds(0.2f);
        return heard;
    }

    FrameworkWorld w;
};

TEST_F(RewardedAdsTest, TheSlotLoadsShowsAndLoadsAgainOnTheRetry) {
    RewardAdHandler::Initialize();
    // Despite its name, this flag is true while a load is in flight and false once it has
    // answered, whether with an ad or an error. IsReady() tells whether an ad can be shown.
    EXPECT_TRUE(RewardAdHandler::loadedReward);
    EXPECT_FALSE(RewardAds::IsReady());
    w.h.Step();
    EXPECT_FALSE(RewardAdHandler::loadedReward);
    ASSERT_TRUE(RewardAds::IsReady());
    EXPECT_EQ(engine::RewardedAds::loadCount(), 1);
    RewardAdHandler::RequestRewardVideo();  // a showable ad is kept
    EXPECT_EQ(engine::RewardedAds::loadCount(), 1);

    EXPECT_EQ(View(), std::optional<bool>(true));
    EXPECT_FALSE(RewardAdHandler::isFullAdOpen);
    EXPECT_FALSE(RewardAds::IsReady());  // used
    // Together with the 0.6 s spent in View(), this passes the 5 s mark, where the retry finds the
    // slot used and loads again.
    w.h.StepSeconds(5.0f);
    EXPECT_EQ(engine::RewardedAds::loadCount(), 2);
    EXPECT_TRUE(RewardAds::IsReady());
}

TEST_F(RewardedAdsTest, TheRewardCountsInAnyOrderOfTheAdsEvents) {
    struct Case {
        std::vector<Event> events;
        // A reward event with amount 0 counts as no reward.
        double amount;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{Event::Opened, Event::Reward, Event::Closed}, 1, true},
        {{Event::Opened, Event::Closed, Event::Reward}, 1, true},
        {{Event::Reward, Event::Opened, Event::Impression, Event::Clicked, Event::Paid, Event::Closed},
         5,
         true},
        {{Event::Opened, Event::Closed}, 1, false},
        {{Event::Opened, Event::Reward, Event::Closed}, 0, false},
        {{Event::FailedToOpen}, 1, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Empties the slot used by the previous case, so Initialize loads a fresh ad without
        // waiting for a retry.
        RewardAdHandler::Reset();
        engine::RewardedAds::ScriptShow(cases[i].events, cases[i].amount);
        RewardAdHandler::Initialize();
        w.h.Step();
        ASSERT_TRUE(RewardAds::IsReady());
        EXPECT_EQ(View(), std::optional<bool>(cases[i].expected));
        EXPECT_FALSE(RewardAdHandler::isFullAdOpen);
    }
    EXPECT_TRUE(w.h.log.Contains("Rewarded ad failed to open full screen content with error : no fill"));
}

TEST_F(RewardedAdsTest, WithoutAnAdTheRequesterHearsFalseAndLoadsAreRetried) {
    // Set before Initialize, which asks for its first ad at once.
    engine::RewardedAds::ScriptLoad(Load::Fail);
    RewardAdHandler::Initialize();
    w.h.Step();
    EXPECT_FALSE(RewardAdHandler::loadedReward);
    EXPECT_TRUE(w.h.log.Contains("Rewarded ad failed to load an ad with error : no fill"));
    EXPECT_EQ(View(), std::optional<bool>(false));
    // Asking to view with no ad available does not start a load; only the next retry does.
    EXPECT_EQ(engine::RewardedAds::loadCount(), 1);
    w.h.StepSeconds(4.8f);
    EXPECT_EQ(engine::RewardedAds::loadCount(), 2);  // the 5 s mark since the start
    engine::RewardedAds::ScriptLoad(Load::Succeed);
    // About 5.4 s have passed, so this step crosses the 10 s mark and the third load succeeds.
    w.h.StepSeconds(5.1f);
    EXPECT_EQ(engine::RewardedAds::loadCount(), 3);
    EXPECT_TRUE(RewardAds::IsReady());
}

TEST_F(RewardedAdsTest, ALoadThatNeverAnswersIsGivenUp) {
    engine::RewardedAds::ScriptLoad(Load::Never);
    RewardAdHandler::Initialize();
    w.h.StepSeconds(20.0f);
    EXPECT_TRUE(RewardAdHandler::loadedReward);
    EXPECT_EQ(engine::RewardedAds::loadCount(), 1);  // in flight: the retries wait
    engine::RewardedAds::ScriptLoad(Load::Succeed);
    // Runs to the timeout and 5.5 s beyond, enough for one more 5 s mark after the stuck load is
    // dropped.
    w.h.StepSeconds(RewardAdHandler::LoadTimeout - 20.0f + 5.5f);
    EXPECT_EQ(engine::RewardedAds::loadCount(), 2);
    EXPECT_TRUE(RewardAds::IsReady());
    EXPECT_TRUE(w.h.log.Contains("timed out"));
}

TEST_F(RewardedAdsTest, ALaterRequestReplacesTheWaitingOne) {
    std::vector<int> heard;
    RewardAdHandler::Initialize();
    // The load begun by Initialize keeps the outcome it started with: the second request below is
    // still answered with true.
    engine::RewardedAds::ScriptLoad(Load::Fail);
    RewardAds::ViewRewardAd([&](bool) { heard.push_back(1); });  // no ad yet: false in 0.5 s
    w.h.StepSeconds(0.2f);
    // Replaces the first request 0.2 s into its 0.5 s wait. The list must hold only 22, the second
    // callback told true; a 1 would mean the first was still answered, a 2 that no ad was shown.
    RewardAds::ViewRewardAd([&](bool r) { heard.push_back(r ? 22 : 2); });
    w.h.StepSeconds(1.0f);
    EXPECT_EQ(heard, std::vector<int>{22});
    EXPECT_EQ(RewardAds::interCount, 0);
    // Interstitial requests leave the counter at 0 however often they are made.
    for (int i = 0; i < 10; ++i) RewardAds::ShowInterstitial();
    EXPECT_EQ(RewardAds::interCount, 0);
}

TEST_F(RewardedAdsTest, TheEditorGrantsAtOnce) {
    RewardAdHandler::isEditor = true;
    bool heard = false;
    // No frame is stepped, so the answer has to arrive inside this call. The flag is static and is
    // switched back straight after.
    RewardAds::ViewRewardAd([&](bool r) { heard = r; });
    RewardAdHandler::isEditor = false;
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace fwtest
