// The rewarded-video ad service, as a local stand-in: nothing is fetched or
// shown; a load answers with an ad object or an error, and showing an ad plays
// a script of its events (opened, reward, closed, failed to open, paid,
// impression, clicked) in any order. By default a load succeeds and a show
// opens, rewards one "coin" and closes. Tests script loads (succeed, fail,
// never complete) and shows. Every callback arrives on the main thread, from
// the post queue of the next frame, as the platform's would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    explicit RewardedAd(std::string unitId) : _unitId(std::move(unitId)) {}

    bool CanShowAd() const { return !_shown && !_destroyed; }
    void Show(std::function<void(AdReward)> onReward);
    void Destroy() { _destroyed = true; }
    bool destroyed() const { return _destroyed; }
    std::string GetResponseInfo() const { return "local stand-in ad for " + _unitId; }

    std::function<void(int64_t value, std::string currency)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(AdError)> OnAdFullScreenContentFailed;

private:
    std::string _unitId;
    bool _shown = false;
    bool _destroyed = false;
};

class RewardedAds {
public:
    enum class LoadOutcome { Succeed, Fail, Never };
    enum class ShowEvent { Opened, Reward, Closed, FailedToOpen, Paid, Impression, Clicked };
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    static void Initialize(std::function<void()> done);
    static void Load(const std::string& unitId, LoadCallback done);

    // Scripting: the outcome of every later load, and the events of every later show.
    static void ScriptLoad(LoadOutcome outcome);
    static void ScriptShow(std::vector<ShowEvent> events, double rewardAmount = 1);
    static const std::vector<ShowEvent>& ShowScript();
    static double ScriptedRewardAmount();
    // What the service was asked, for tests.
    static int initializeCount();
    static int loadCount();
    // Back to the defaults, counters at 0.
    static void Reset();
};

}  // namespace engine
