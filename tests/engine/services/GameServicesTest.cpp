// The local game-services platform: sign-in and its failure setting, the saved
// games folder (versions resolved by the longest played time, damaged versions
// and slot names), achievements and the own best score kept in their files, and
// the picker handed to the game's screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/services/GameServices.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::GameServices;
using engine::SavedGameMetadata;
using Status = engine::SavedGameRequestStatus;

// Turns the callback interface into plain calls: each helper sends a request, steps one frame so
// that the answer arrives, and returns what the callback stored. The callbacks capture locals by
// reference, which works because the step comes before the return. GoogleTest builds a new fixture
// for each test, so each one gets its own harness and log.
class GameServicesTest : public ::testing::Test {
protected:
    bool SignIn() {
        std::optional<bool> answer;
        GameServices::Authenticate([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer) << "the answer comes with the next frame";
        h.Step();
        // No answer at all counts as a failed sign-in.
        return answer.value_or(false);
    }
    std::pair<Status, SavedGameMetadata> Open(const std::string& slot) {
        // Starts as an error, so a callback that never ran can't pass for a success.
        std::pair<Status, SavedGameMetadata> out{Status::InternalError, {}};
        GameServices::OpenWithAutomaticConflictResolution(slot, [&](Status s, SavedGameMetadata m) {
            out = {s, m};
        });
        h.Step();
        return out;
    }
    // The played time given here is what later decides between versions. The metadata in the
    // answer is dropped, so a test has to open the slot again to see the new version.
    Status Commit(const SavedGameMetadata& game, int64_t playedMs, const std::string& bytes) {
        Status out = Status::InternalError;
        GameServices::CommitUpdate(game, playedMs, "desc", {bytes.begin(), bytes.end()},
                                   [&](Status s, SavedGameMetadata) { out = s; });
        h.Step();
        return out;
    }
    std::string Read(const SavedGameMetadata& game) {
        // Keeps a failed read apart from an empty slot, which reads as "".
        std::string out = "<failed>";
        GameServices::ReadBinaryData(game, [&](Status s, std::vector<uint8_t> data) {
            if (s == Status::Success) out.assign(data.begin(), data.end());
        });
        h.Step();
        return out;
    }
    // A version written as another device would have left it.
    void WriteVersion(const std::string& slot, int version, const std::string& meta,
                      const std::string& data) {
        // A version is a pair of files in the slot's folder, for example
        // savedgames/userData/7.json for the metadata and 7.data for the content. Writing them
        // directly goes round the service's own checks, so damaged versions can be set up too.
        const fs::path dir = GameServices::Folder() / "savedgames" / slot;
        fs::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the service reads it.
        std::ofstream(dir / (std::to_string(version) + ".json")) << meta;
        std::ofstream(dir / (std::to_string(version) + ".data")) << data;
    }
    static std::string Meta(int64_t playedMs) {
        return R"({"playedTimeMs": )" + std::to_string(playedMs) + R"(, "description": "d", "modified": 1})";
    }

    engine::testing::Harness h;
};

TEST_F(GameServicesTest, SignInFollowsItsSettingAndSignOutEndsTheSession) {
    struct Case {
        const char* what;
        // Left empty, it hands the decision to the environment variable, where "fail" makes the
        // sign-in fail and "ok" doesn't.
        std::optional<bool> fails;
        const char* env;
        bool signedIn;
    };
    const std::vector<Case> cases = {
        {"default", std::nullopt, nullptr, true},
        {"setting says fail", true, nullptr, false},
        {"environment says fail", std::nullopt, "fail", false},
        {"environment says something else", std::nullopt, "ok", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes before the setting, so that clearing the earlier case's state can't undo this
        // one's.
        GameServices::ResetState();
        GameServices::SetSignInFails(c.fails);
        if (c.env)
            setenv("VORLANE_SERVICES_SIGN_IN", c.env, 1);
        else
            unsetenv("VORLANE_SERVICES_SIGN_IN");
        EXPECT_EQ(SignIn(), c.signedIn);
        EXPECT_EQ(GameServices::IsAuthenticated(), c.signedIn);
        EXPECT_EQ(GameServices::LocalUserId().empty(), !c.signedIn);
    }
    // The last case left the variable at "ok". The environment belongs to the whole process, so it
    // would carry over into later tests.
    unsetenv("VORLANE_SERVICES_SIGN_IN");
    // The last case signed in, so there is a session to end here.
    GameServices::SignOut();
    EXPECT_FALSE(GameServices::IsAuthenticated());
    EXPECT_EQ(Open("userData").first, Status::AuthenticationError);
}

TEST_F(GameServicesTest, ACommittedSlotReadsBackAndTheLongestPlayedVersionWins) {
    ASSERT_TRUE(SignIn());
    auto [status, fresh] = Open("userData");
    ASSERT_EQ(status, Status::Success);
    // Version 0 stands for a slot with nothing stored yet; it can still be read and committed to.
    EXPECT_EQ(fresh.version, 0);
    EXPECT_EQ(Read(fresh), "") << "a new slot holds nothing";
    ASSERT_EQ(Commit(fresh, 5000, "first"), Status::Success);
    auto opened = Open("userData").second;
    EXPECT_EQ(Read(opened), "first");
    EXPECT_EQ(opened.totalTimePlayedMs, 5000);
    EXPECT_EQ(opened.description, "desc");

    // Another device left a version played longer, and one played less.
    WriteVersion("userData", 7, Meta(9000), "longest");
    // The highest number but the shortest time: version 7 with 9000 ms must win over 8 with 1000
    // ms and over the committed one with 5000 ms.
    WriteVersion("userData", 8, Meta(1000), "newest but short");
    opened = Open("userData").second;
    EXPECT_EQ(Read(opened), "longest");
    EXPECT_EQ(opened.version, 7);
    EXPECT_TRUE(h.log.Contains("3 versions of 'userData'; the longest played one is kept"));

    // The commit resolves them: one version is left, numbered after every other.
    ASSERT_EQ(Commit(opened, 9500, "merged"), Status::Success);
    auto versions = GameServices::Versions("userData");
    ASSERT_EQ(versions.size(), 1u);
    // Counted from the highest number present, 8, and not from the opened version 7, which would
    // have given 8 again.
    EXPECT_EQ(versions[0].version, 9);
    EXPECT_EQ(Read(Open("userData").second), "merged");
}

TEST_F(GameServicesTest, DamagedVersionsAreSkippedAndNamedWithoutTheirContent) {
    ASSERT_TRUE(SignIn());
    WriteVersion("userData", 1, Meta(100), "good");
    // The word "secret" is a marker: the log has to name this version without quoting what its
    // file holds.
    WriteVersion("userData", 2, "{secret-not-json", "x");
    // Readable JSON, but a negative played time makes the version count as damaged.
    WriteVersion("userData", 3, R"({"playedTimeMs": -5, "description": "d"})", "x");
    WriteVersion("userData", 4, Meta(999999), "x");
    // Version 4 has good metadata and by far the longest time, yet without its data file it can't
    // be chosen. That leaves version 1 with its 100 ms.
    fs::remove(GameServices::Folder() / "savedgames" / "userData" / "4.data");
    auto opened = Open("userData").second;
    EXPECT_EQ(Read(opened), "good");
    EXPECT_TRUE(
        h.log.Contains("version 2 of the saved game 'userData' is damaged (its metadata does not read)"));
    EXPECT_TRUE(h.log.Contains("version 3 of the saved game 'userData' is damaged"));
    EXPECT_TRUE(h.log.Contains("version 4 of the saved game 'userData' has no data file"));
    EXPECT_FALSE(h.log.Contains("secret"));

    // A slot that is a file, not a folder, reads as empty.
    fs::create_directories(GameServices::Folder() / "savedgames");
    std::ofstream(GameServices::Folder() / "savedgames" / "other") << "junk";
    auto [status, other] = Open("other");
    EXPECT_EQ(status, Status::Success);
    EXPECT_EQ(other.version, 0);
    EXPECT_TRUE(h.log.Contains("the saved game 'other' is not a folder"));
}

TEST_F(GameServicesTest, SlotNamesStayInsideTheFolder) {
    ASSERT_TRUE(SignIn());
    for (const char* name : {"../escape", "", ".hidden", "a/b", "with space"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(name).first, Status::BadInputError);
        // Metadata can be filled in by hand, without Open. With isOpen set, the bad name is what
        // remains to refuse, so Commit has to check names for itself.
        SavedGameMetadata forged;
        forged.filename = name;
        forged.isOpen = true;
        EXPECT_EQ(Commit(forged, 1, "x"), Status::BadInputError);
    }
    // From the savedgames folder, "../escape" would lead to this path.
    EXPECT_FALSE(fs::exists(GameServices::Folder() / "escape"));
    // Here the name is good and isOpen keeps its default, so the refusal comes from the missing
    // open.
    SavedGameMetadata unopened;
    unopened.filename = "userData";
    EXPECT_EQ(Commit(unopened, 1, "x"), Status::BadInputError) << "a slot is committed only once opened";
}

TEST_F(GameServicesTest, AchievementsAndTheBestScoreAreKeptInTheirFiles) {
    std::optional<bool> reported;
    GameServices::ReportProgress("ach_1", 100, [&](bool ok) { reported = ok; });
    h.Step();
    EXPECT_EQ(reported, std::optional<bool>(false)) << "not signed in";
    ASSERT_TRUE(SignIn());
    GameServices::ReportProgress("", 100, [&](bool ok) { reported = ok; });
    h.Step();
    EXPECT_EQ(reported, std::optional<bool>(false)) << "no id";
    // An empty callback is allowed for callers who don't need the answer.
    GameServices::ReportProgress("ach_1", 100, {});
    GameServices::ReportProgress("ach_5", 40, {});
    h.Step();
    std::vector<engine::Achievement> list;
    GameServices::LoadAchievements([&](std::vector<engine::Achievement> l) { list = std::move(l); });
    h.Step();
    // Neither refused report left an entry: not the one before sign-in, nor the one without an id.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "ach_1");
    // 100 percent marks an achievement as completed; 40 is kept as progress.
    EXPECT_TRUE(list[0].completed);
    EXPECT_FALSE(list[1].completed);
    EXPECT_DOUBLE_EQ(list[1].percentCompleted, 40);

    for (int64_t score : {300, 200, 500}) GameServices::ReportScore(score, "board", {});
    h.Step();
    std::vector<engine::LeaderboardScore> scores;
    bool valid = false;
    GameServices::LoadOwnScore("board", [&](bool v, std::vector<engine::LeaderboardScore> s) {
        valid = v;
        scores = std::move(s);
    });
    h.Step();
    ASSERT_TRUE(valid);
    // Three reports leave a single entry, the best score of 500.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 500);

    // Opening the stream empties the file first, so the broken text replaces the stored scores.
    // The flag is true at this point, so the false checked below must come from the callback.
    std::ofstream(GameServices::Folder() / "leaderboards.json") << "[broken";
    GameServices::LoadOwnScore("board", [&](bool v, std::vector<engine::LeaderboardScore>) { valid = v; });
    h.Step();
    EXPECT_FALSE(valid);
    EXPECT_TRUE(h.log.Contains("the leaderboards file does not read"));
}

TEST_F(GameServicesTest, ThePickerGoesToTheGamesScreenOrAnswersClosed) {
    ASSERT_TRUE(SignIn());
    std::optional<engine::SelectUIStatus> answer;
    GameServices::ShowSelectSavedGameUI("Pick", 1, false, false,
                                        [&](engine::SelectUIStatus s, SavedGameMetadata) { answer = s; });
    h.Step();
    // Without a presenter the request is still answered, as if the player had closed the screen,
    // so a caller isn't left waiting.
    EXPECT_EQ(answer, engine::SelectUIStatus::UserClosedUI) << "no screen to show it";

    // Two slots exist while the request below asks for at most one, so the list handed to the
    // screen has to be cut.
    WriteVersion("userData", 1, Meta(100), "a");
    WriteVersion("second", 1, Meta(100), "b");
    engine::SavedGamePickerRequest seen;
    // Stands in for the game's screen: it keeps a copy of the request and answers at once with the
    // first game. Calling front() needs a list that isn't empty, which the two slots above
    // provide.
    GameServices::SetPickerPresenter(
        [&](const engine::SavedGamePickerRequest& r, engine::SavedGamePickerAnswer a) {
            seen = r;
            a(engine::SelectUIStatus::SavedGameSelected, r.games.front());
        });
    SavedGameMetadata picked;
    GameServices::ShowSelectSavedGameUI("Save game progress", 1, true, true,
                                        [&](engine::SelectUIStatus s, SavedGameMetadata m) {
                                            answer = s;
                                            picked = m;
                                        });
    h.Step();
    EXPECT_EQ(seen.title, "Save game progress");
    EXPECT_EQ(seen.games.size(), 1u) << "at most the one game asked for";
    EXPECT_TRUE(seen.allowCreate);
    EXPECT_EQ(answer, engine::SelectUIStatus::SavedGameSelected);
    // Which of the two slots gets offered is left open, so the test asks just for a name.
    EXPECT_FALSE(picked.filename.empty());
}

}  // namespace
