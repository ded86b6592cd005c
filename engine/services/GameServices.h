// The game-services platform, as a local stand-in: a signed-in local player,
// achievements and leaderboard scores in a file under the data directory
// ("gameservices/achievements.json", "gameservices/leaderboards.json"), and
// saved games in the folder "gameservices/savedgames": one folder per slot,
// each version a data file "<n>.data" beside its metadata "<n>.json" (played
// time, description, time of the commit). Opening a slot resolves versions by
// the longest played time; a commit writes a new version and drops the others.
//
// Sign-in fails while the setting <prefix>_SERVICES_SIGN_IN (environment) is
// "fail", or when a test says so. The picker and the achievement and
// leaderboard screens are the game's own plain lists, reached through the
// presenter the game installs; without one the picker answers "closed".
// Every callback arrives on the main thread, from the post queue of the next
// frame, as the platform's would. A damaged slot or file is logged by what is
// wrong with it (never its content) and read as absent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SavedGameRequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,
    BadInputError
};
enum class SelectUIStatus {
    SavedGameSelected,
    UserClosedUI,
    InternalError,
    TimeoutError,
    AuthenticationError
};

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    int64_t totalTimePlayedMs = 0;
    double lastModified = 0;  // seconds since the epoch
    int version = 0;          // 0: a slot with nothing committed yet
    bool isOpen = false;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    double lastReportedDate = 0;  // seconds since the epoch; 0 never
};

struct LeaderboardScore {
    std::string userId;
    int64_t value = 0;
};

// What the picker shows and how the player may answer it.
struct SavedGamePickerRequest {
    std::string title;
    int maxDisplayed = 1;
    bool allowCreate = false;
    bool allowDelete = false;
    std::vector<SavedGameMetadata> games;  // newest first, at most maxDisplayed
};
using SavedGamePickerAnswer = std::function<void(SelectUIStatus, SavedGameMetadata)>;

class GameServices {
public:
    // ---- sign-in ----
    static void Authenticate(std::function<void(bool)> done);
    static void SignOut();
    static bool IsAuthenticated();
    static std::string LocalUserId();

    // ---- achievements ----
    static void LoadAchievements(std::function<void(std::vector<Achievement>)> done);
    // Progress 100 completes the achievement; false when not signed in or the id is empty.
    static void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done);

    // ---- leaderboards ----
    // The signed-in player's own score (one entry) of a leaderboard; valid false when not
    // signed in or the file does not read.
    static void LoadOwnScore(const std::string& leaderboardId,
                             std::function<void(bool valid, std::vector<LeaderboardScore>)> done);
    // Keeps the player's best score.
    static void ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);

    // ---- saved games ----
    static void ShowSelectSavedGameUI(const std::string& title, int maxDisplayed, bool allowCreate,
                                      bool allowDelete, SavedGamePickerAnswer done);
    static void OpenWithAutomaticConflictResolution(
        const std::string& filename, std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done);
    static void CommitUpdate(const SavedGameMetadata& game, int64_t totalTimePlayedMs,
                             const std::string& description, std::vector<uint8_t> data,
                             std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done);
    static void ReadBinaryData(const SavedGameMetadata& game,
                               std::function<void(SavedGameRequestStatus, std::vector<uint8_t>)> done);
    // The committed versions of a slot that read, longest played first (tests, the picker).
    static std::vector<SavedGameMetadata> Versions(const std::string& filename);

    // ---- the platform's own screens ----
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI(const std::string& leaderboardId);

    // The game's screens in place of the platform's: the picker, and a plain list with a
    // title (achievements, a leaderboard).
    static void SetPickerPresenter(
        std::function<void(const SavedGamePickerRequest&, SavedGamePickerAnswer)> show);
    static void SetListPresenter(
        std::function<void(const std::string& title, std::vector<std::string> lines)> show);

    // ---- settings and tests ----
    static void SetSignInFails(std::optional<bool> fails);  // none: the environment decides
    static bool SignInFails();
    static std::filesystem::path Folder();
    static int authenticateCount();
    static void ResetState();
};

}  // namespace engine
