// The game-services wrapper: sign-in and sign-out, achievements for chapters
// cleared, the player's own leaderboard score, the cloud saved game "userData"
// (the whole progress), and the start of the analytics service whose events the
// shop sends. One for the process, made by the start-up hook.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/GameServices.h"
#include "framework/ModelOnScene.h"

namespace QXPackage::Vorlane {

class UserData;

class GameServiceManager : public ModelOnScene<GameServiceManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameServiceManager";
    static constexpr const char* kSlot = "userData";

    std::map<std::string, bool> _achieveList;
    int64_t _score = 0;
    bool isSaving = false;

    // The analytics handle once the service is ready (none before); any thread.
    static std::shared_ptr<engine::AnalyticsApp> app();
    static void SetApp(std::shared_ptr<engine::AnalyticsApp> handle);
    // A named analytics event; nowhere while the service is not ready.
    static void LogEvent(const std::string& name);

    void Start() override;

    void Init();
    static void StartAnalytics();
    void SignIn(std::function<void(bool)> callback);
    void SignOut(std::function<void(bool)> callback = {});
    bool IsAuthenticated() const;
    static void LogInPlatform();

    void CheckAchievement();
    void CheckLeaderboard();
    bool IsUnlockAchievement(const std::string& id);
    void UnlockAchievement(const std::string& achievementID, std::function<void(bool)> callback);
    void ReportAchievement(int statelevel);
    void AllAchievementUpdate();
    void ClearCampaign(int a);

    void ReportScore(int64_t score, const std::string& leaderboardID, std::function<void(bool)> callback);
    void ClearStage(int64_t a);
    void AllLeaderBoardUpdate() {}
    void SignInAndLoadLeaderboard(std::function<void(bool)>) {}
    void SignToServerInLoading() {}

    void CloudSave();
    void CloudLoad();
    void ForceCloudSave(bool message);
    void ForceSave();
    void OnSavedGameSelected(engine::SelectUIStatus status, const engine::SavedGameMetadata& game);
    void OnSavedGameOpened(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata& game);
    void SaveGame(const engine::SavedGameMetadata& game, std::vector<uint8_t> savedData,
                  int64_t playedTimeMs);
    void SaveGame(const engine::SavedGameMetadata& game, const std::string& savedData, int64_t playedTimeMs);
    void SaveGame(const engine::SavedGameMetadata& game, std::vector<uint8_t> savedData,
                  double playedSeconds);
    void OnSavedGameWritten(engine::SavedGameRequestStatus status, const engine::SavedGameMetadata& game);
    void OnSavedGameLoaded(engine::SavedGameRequestStatus status, std::span<const uint8_t> data);

    static int VersionParse(const std::string& a);

    // The saved game's description: chapters and stages cleared.
    static std::string Description(const UserData& user);
    // Milliseconds from the first login to now.
    static int64_t PlayedTimeMs(const UserData& user);
    // Whether a loaded progress may replace the live one: the attendance arrays
    // hold 14 days, the progress indices are -1 or more, the balances are finite.
    static bool IsSoundProgress(const UserData& user);

private:
    static inline std::mutex _appLock;
    static inline std::shared_ptr<engine::AnalyticsApp> _app;
};

}  // namespace QXPackage::Vorlane
