/*
 * Answers ad requests from one process-wide script, which ScriptLoad and ScriptShow change and
 * Reset restores. Load and Show read the script when they are called and post their callbacks
 * through Runtime, so a later script change does not alter an answer already on its way.
 */
#include "engine/services/RewardedAds.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct Script {
    RewardedAds::LoadOutcome load = RewardedAds::LoadOutcome::Succeed;
    std::vector<RewardedAds::ShowEvent> show = {
        RewardedAds::ShowEvent::Opened, RewardedAds::ShowEvent::Reward, RewardedAds::ShowEvent::Closed};
    double amount = 1;
    int initializes = 0;
    int loads = 0;
};

Script& State() {
    static Script s;
    return s;
}

}  // namespace

void RewardedAd::Show(std::function<void(AdReward)> onReward) {
    // An ad plays once: a second Show, or one after Destroy, returns without calling onReward or a
    // handler.
    if (!CanShowAd()) return;
    // Set before the post, so a second Show in the same frame is refused too.
    _shown = true;
    // A copy, since ShowScript returns a reference into state that ScriptShow or Reset may replace
    // before the posted call runs.
    std::vector<RewardedAds::ShowEvent> events = RewardedAds::ShowScript();
    double amount = RewardedAds::ScriptedRewardAmount();
    // The ad object is kept alive by the posted call, as a platform ad is while on screen.
    Runtime::Post([self = shared_from_this(), events, amount, onReward = std::move(onReward)] {
        // Handlers are looked up as each event plays, so one assigned after Show but before the
        // posted call still fires. Destroy after Show does not stop the events.
        for (RewardedAds::ShowEvent e : events) {
            switch (e) {
                case RewardedAds::ShowEvent::Opened:
                    if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
                    break;
                case RewardedAds::ShowEvent::Reward:
                    // Runs once per Reward in the script: a script with two of them pays twice,
                    // and one without pays nothing.
                    if (onReward) onReward(AdReward{"coin", amount});
                    break;
                case RewardedAds::ShowEvent::Closed:
                    if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
                    break;
                case RewardedAds::ShowEvent::FailedToOpen:
                    if (self->OnAdFullScreenContentFailed)
                        self->OnAdFullScreenContentFailed(AdError{"no fill"});
                    break;
                case RewardedAds::ShowEvent::Paid:
                    if (self->OnAdPaid) self->OnAdPaid(0, "USD");
                    break;
                case RewardedAds::ShowEvent::Impression:
                    if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
                    break;
                case RewardedAds::ShowEvent::Clicked:
                    if (self->OnAdClicked) self->OnAdClicked();
                    break;
            }
        }
    });
}

void RewardedAds::Initialize(std::function<void()> done) {
    ++State().initializes;
    if (done) Runtime::Post(std::move(done));
}

void RewardedAds::Load(const std::string& unitId, LoadCallback done) {
    ++State().loads;
    LoadOutcome outcome = State().load;
    // The load is counted even when nobody is answered.
    if (outcome == LoadOutcome::Never || !done) return;
    if (outcome == LoadOutcome::Fail) {
        Runtime::Post([done = std::move(done)] { done(nullptr, AdError{"no fill"}); });
        return;
    }
    // Has to be a shared_ptr, because Show calls shared_from_this.
    auto ad = std::make_shared<RewardedAd>(unitId);
    Runtime::Post([done = std::move(done), ad] { done(ad, std::nullopt); });
}

void RewardedAds::ScriptLoad(LoadOutcome outcome) {
    State().load = outcome;
}

void RewardedAds::ScriptShow(std::vector<ShowEvent> events, double rewardAmount) {
    State().show = std::move(events);
    State().amount = rewardAmount;
}

const std::vector<RewardedAds::ShowEvent>& RewardedAds::ShowScript() {
    return State().show;
}

double RewardedAds::ScriptedRewardAmount() {
    return State().amount;
}

int RewardedAds::initializeCount() {
    return State().initializes;
}

int RewardedAds::loadCount() {
    return State().loads;
}

void RewardedAds::Reset() {
    // Clears the counters along with the script; callbacks already posted still arrive.
    State() = Script{};
}

}  // namespace engine
