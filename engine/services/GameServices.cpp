/*
 * Emulates a platform game service with local files: sign-in, achievements, leaderboards and
 * versioned saved games. Requests that touch player data first check the signed-in flag, do their
 * file work at once, and then post the result through Answer. A saved game is opened first, which
 * picks one version and marks its metadata open; that metadata is then passed to the read or
 * commit call. Screens are drawn by presenters that the host registers in the shared state.
 */
#include "engine/services/GameServices.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kPlayer = "local-player";

struct ServicesState {
    bool signedIn = false;
    // None means the environment setting decides; a value, true or false, overrides it.
    std::optional<bool> signInFails;
    int authenticates = 0;
    // Either presenter may be unset: without a picker the selection reports that the user closed
    // it, and without a list nothing is shown.
    std::function<void(const SavedGamePickerRequest&, SavedGamePickerAnswer)> picker;
    std::function<void(const std::string&, std::vector<std::string>)> list;
};

ServicesState& S() {
    static ServicesState s;
    return s;
}

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

fs::path SlotsDir() {
    return GameServices::Folder() / "savedgames";
}

// Slot names stay inside the slots folder: letters, digits, '_', '-' and '.', not
// starting with a dot.
bool ValidSlotName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the character test below rules out path
    // separators, so a name cannot lead out of the slots folder.
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// Tells two cases apart: a missing file gives an empty object, a normal first run, while an
// unreadable one gives none. LoadOwnScore depends on this to report whether its answer is valid.
std::optional<json> ReadJson(const fs::path& path, const char* what) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return json::object();
    std::ifstream in(path, std::ios::binary);
    // The last argument turns exceptions off, so bad text comes back as a discarded value that is
    // tested next.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning(std::string("game services: the ") + what + " file does not read; it is taken as empty");
        return std::nullopt;
    }
    return j;
}

// A whole file in one read; none when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The file was opened at its end, so the position is its size; the read must seek back to the
    // start first.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// Writes to a neighbouring ".tmp" file and renames it over the target, so a write that fails part
// way leaves the old file as it was. Missing parent folders are created first.
bool WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename, so that buffered bytes are in the
        // file when it takes its final name.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

bool WriteJson(const fs::path& path, const json& j) {
    const std::string text = j.dump(1);
    return WriteFileAtomically(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The number of a version file ("<n>.json" or "<n>.data"), or none.
std::optional<int> VersionOf(const fs::path& file) {
    const std::string stem = file.stem().string();
    // Nine digits is the most that is sure to fit an int, so stoi cannot overflow. "12.data" gives
    // 12, while a leftover "12.data.tmp" has the stem "12.data" and gives none.
    if (stem.empty() || stem.size() > 9 || !std::all_of(stem.begin(), stem.end(), ::isdigit))
        return std::nullopt;
    return std::stoi(stem);
}

// Builds the metadata of one version from its JSON file. A version counts only when the play time
// and description read properly and the matching data file exists; otherwise it is skipped with a
// warning, so one damaged version does not hide the others.
std::optional<SavedGameMetadata> ReadVersion(const std::string& slot, const fs::path& meta) {
    auto version = VersionOf(meta);
    if (!version) return std::nullopt;
    const std::string where = "version " + std::to_string(*version) + " of the saved game '" + slot + "'";
    std::ifstream in(meta, std::ios::binary);
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("playedTimeMs") ||
        !j["playedTimeMs"].is_number_integer() || j["playedTimeMs"].get<int64_t>() < 0 ||
        !j.contains("description") || !j["description"].is_string()) {
        Log::Warning("game services: " + where + " is damaged (its metadata does not read); it is skipped");
        return std::nullopt;
    }
    fs::path data = meta;
    data.replace_extension(".data");
    std::error_code ec;
    if (!fs::is_regular_file(data, ec)) {
        Log::Warning("game services: " + where + " has no data file; it is skipped");
        return std::nullopt;
    }
    SavedGameMetadata m;
    m.filename = slot;
    m.version = *version;
    m.totalTimePlayedMs = j["playedTimeMs"].get<int64_t>();
    m.description = j["description"].get<std::string>();
    // The modification time is optional; without it the game gets 0 and sorts as the oldest in the
    // picker.
    m.lastModified = j.value("modified", 0.0);
    return m;
}

template <class F>
void Answer(F&& fn) {
    // Results go through Runtime::Post instead of being called here, so the lambdas must own what
    // they use: they capture by value or by move, never by reference to a local.
    Runtime::Post(std::forward<F>(fn));
}

}  // namespace

// ---------------------------------------------------------------- sign-in

void GameServices::Authenticate(std::function<void(bool)> done) {
    // Attempts are counted whether or not they succeed.
    ++S().authenticates;
    const bool ok = !SignInFails();
    // The flag changes before the callback is posted, so requests made right after this call
    // already count as signed in. A failed attempt does not clear an earlier sign-in.
    if (ok) S().signedIn = true;
    Log::Info(ok ? "game services: signed in" : "game services: sign-in failed");
    Answer([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void GameServices::SignOut() {
    S().signedIn = false;
    Log::Info("game services: signed out");
}

bool GameServices::IsAuthenticated() {
    return S().signedIn;
}

std::string GameServices::LocalUserId() {
    return S().signedIn ? kPlayer : "";
}

// ---------------------------------------------------------------- achievements

void GameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> done) {
    // The list stays empty when the player is signed out or the file is missing or unreadable; the
    // callback cannot tell these cases apart.
    std::vector<Achievement> list;
    if (IsAuthenticated()) {
        if (auto j = ReadJson(Folder() / "achievements.json", "achievements")) {
            for (auto& [id, v] : j->items()) {
                if (!v.is_object()) continue;
                Achievement a;
                a.id = id;
                a.percentCompleted = v.value("percent", 0.0);
                a.completed = v.value("completed", false);
                a.lastReportedDate = v.value("lastReported", 0.0);
                list.push_back(std::move(a));
            }
        }
    }
    // The lambda is mutable so that the list can be moved on to the callback; a const capture
    // would be copied.
    Answer([done = std::move(done), list = std::move(list)]() mutable {
        if (done) done(std::move(list));
    });
}

// Reads the whole achievements file, updates one entry and writes everything back. The callback
// gets false when signed out, when the id is empty or when the write fails.
void GameServices::ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) {
    bool ok = false;
    if (IsAuthenticated() && !id.empty()) {
        const fs::path path = Folder() / "achievements.json";
        json j = ReadJson(path, "achievements").value_or(json::object());
        json& entry = j[id];
        if (!entry.is_object()) entry = json::object();
        // Progress never goes down and stays within 0 to 100: with 40 stored, a report of 25 keeps
        // 40, and a report of 150 gives 100 and marks the entry completed.
        const double best = std::max(entry.value("percent", 0.0), std::clamp(percent, 0.0, 100.0));
        entry["percent"] = best;
        entry["completed"] = best >= 100.0;
        // The report time is renewed even when the percentage does not rise.
        entry["lastReported"] = NowSeconds();
        ok = WriteJson(path, j);
        if (!ok) Log::Warning("game services: the achievements file could not be written");
    }
    Answer([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// ---------------------------------------------------------------- leaderboards

void GameServices::LoadOwnScore(const std::string& leaderboardId,
                                std::function<void(bool, std::vector<LeaderboardScore>)> done) {
    // Valid says that the leaderboards could be read, not that a score exists: a player with no
    // score yet gets true and an empty list. It stays false when signed out, when the id is empty
    // or when the file is unreadable.
    bool valid = false;
    std::vector<LeaderboardScore> scores;
    if (IsAuthenticated() && !leaderboardId.empty()) {
        if (auto j = ReadJson(Folder() / "leaderboards.json", "leaderboards")) {
            valid = true;
            auto board = j->find(leaderboardId);
            if (board != j->end() && board->is_object()) {
                auto own = board->find(kPlayer);
                if (own != board->end() && own->is_number_integer())
                    scores.push_back({kPlayer, own->get<int64_t>()});
            }
        }
    }
    Answer([done = std::move(done), valid, scores = std::move(scores)]() mutable {
        if (done) done(valid, std::move(scores));
    });
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
    // Success means that the file was written, not that the score was a new best; a lower score
    // still reports true.
    bool ok = false;
    if (IsAuthenticated() && !leaderboardId.empty()) {
        const fs::path path = Folder() / "leaderboards.json";
        json j = ReadJson(path, "leaderboards").value_or(json::object());
        json& board = j[leaderboardId];
        if (!board.is_object()) board = json::object();
        json& own = board[kPlayer];
        // Keeps the highest score: with 900 stored, 700 changes nothing and 950 replaces it. A new
        // entry starts as null, so the first score is taken whatever its value.
        if (!own.is_number_integer() || own.get<int64_t>() < score) own = score;
        ok = WriteJson(path, j);
        if (!ok) Log::Warning("game services: the leaderboards file could not be written");
    }
    Answer([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// ---------------------------------------------------------------- saved games

std::vector<SavedGameMetadata> GameServices::Versions(const std::string& filename) {
    // Gathers the readable versions of one slot, best first. Callers rely on this order and take
    // the front element as the version to use; an invalid name or a missing folder gives an empty
    // list.
    std::vector<SavedGameMetadata> out;
    if (!ValidSlotName(filename)) return out;
    const fs::path dir = SlotsDir() / filename;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    if (!fs::is_directory(dir, ec)) {
        Log::Warning("game services: the saved game '" + filename +
                     "' is not a folder; it is taken as empty");
        return out;
    }
    // Only the metadata files are looked at, so a data file without its JSON is not a version. The
    // error-code forms keep a failing folder listing from throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json")
            if (auto m = ReadVersion(filename, it->path())) out.push_back(std::move(*m));
    if (ec) Log::Warning("game services: the saved game '" + filename + "' cannot be listed");
    // The longest play time wins and the higher version number breaks a tie: version 2 with 5000
    // ms comes before version 3 with 4000 ms.
    std::sort(out.begin(), out.end(), [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
        if (a.totalTimePlayedMs != b.totalTimePlayedMs) return a.totalTimePlayedMs > b.totalTimePlayedMs;
        return a.version > b.version;
    });
    return out;
}

void GameServices::ShowSelectSavedGameUI(const std::string& title, int maxDisplayed, bool allowCreate,
                                         bool allowDelete, SavedGamePickerAnswer done) {
    // Being signed out is answered before any folder is read, and the picker is not shown.
    if (!IsAuthenticated()) {
        Answer([done = std::move(done)] {
            if (done) done(SelectUIStatus::AuthenticationError, {});
        });
        return;
    }
    SavedGamePickerRequest request{title, std::max(maxDisplayed, 0), allowCreate, allowDelete, {}};
    std::error_code ec;
    // When the slots folder does not exist yet, the iterator reports an error and the loop is
    // skipped, giving an empty selection.
    for (fs::directory_iterator it(SlotsDir(), ec), end; !ec && it != end; it.increment(ec)) {
        // Versions checks the name again, so stray entries in the folder drop out here; each slot
        // contributes just its best version.
        auto versions = Versions(it->path().filename().string());
        if (!versions.empty()) request.games.push_back(versions.front());
    }
    // Sorting comes before the cut, so the most recently modified games are the ones kept. A
    // negative maximum was raised to 0 above and shows none.
    std::sort(request.games.begin(), request.games.end(),
              [](const auto& a, const auto& b) { return a.lastModified > b.lastModified; });
    if (request.games.size() > static_cast<size_t>(request.maxDisplayed))
        request.games.resize(request.maxDisplayed);
    // The presenter is copied now, so replacing it later does not affect a selection already
    // requested.
    auto picker = S().picker;
    Answer([picker, request = std::move(request), done = std::move(done)] {
        if (picker)
            picker(request, done);
        else if (done)
            done(SelectUIStatus::UserClosedUI, {});
    });
}

void GameServices::OpenWithAutomaticConflictResolution(
    const std::string& filename, std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) {
    // A slot with no versions is still a success, since opening is also how a new game is started.
    // On an error the callback gets default metadata that is not marked open.
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    SavedGameMetadata game;
    if (!IsAuthenticated()) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!ValidSlotName(filename)) {
        Log::Warning("game services: a saved game's name must be letters, digits, '_', '-' or '.'");
        status = SavedGameRequestStatus::BadInputError;
    } else {
        auto versions = Versions(filename);
        if (!versions.empty()) {
            if (versions.size() > 1)
                Log::Info("game services: " + std::to_string(versions.size()) + " versions of '" + filename +
                          "'; the longest played one is kept");
            game = versions.front();
        } else {
            // The version keeps its default here because nothing is stored yet; CommitUpdate
            // assigns the real number.
            game.filename = filename;
        }
        // CommitUpdate and ReadBinaryData refuse metadata without this mark, so a game chosen in
        // the picker must still be opened by name.
        game.isOpen = true;
    }
    Answer([done = std::move(done), status, game] {
        if (done) done(status, game);
    });
}

void GameServices::CommitUpdate(const SavedGameMetadata& game, int64_t totalTimePlayedMs,
                                const std::string& description, std::vector<uint8_t> data,
                                std::function<void(SavedGameRequestStatus, SavedGameMetadata)> done) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    // Starts as a copy of the caller's metadata, which is what the callback gets back if the
    // commit fails.
    SavedGameMetadata written = game;
    if (!IsAuthenticated()) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!game.isOpen || !ValidSlotName(game.filename)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        const fs::path dir = SlotsDir() / game.filename;
        std::error_code ec;
        // Numbers count up from the highest file present, and data files count as well as
        // metadata. With 3.json and 4.data in the folder the next version is 5, so an unfinished
        // version's number is not reused.
        int next = 1;
        if (fs::is_directory(dir, ec))
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                if (auto v = VersionOf(it->path())) next = std::max(next, *v + 1);
        const std::string stem = std::to_string(next);
        json meta = {{"playedTimeMs", std::max<int64_t>(totalTimePlayedMs, 0)},
                     {"description", description},
                     {"modified", NowSeconds()}};
        // The data goes first because the JSON file is what makes a version visible to Versions.
        // If the second write fails, the new version is not listed and the older ones are still
        // there.
        if (WriteFileAtomically(dir / (stem + ".data"), data) && WriteJson(dir / (stem + ".json"), meta)) {
            // The new version resolves every older one.
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
                auto v = VersionOf(it->path());
                // Both files of an older version match by number and go; names that are not
                // numbers are left alone.
                if (v && *v != next) fs::remove(it->path(), ec);
            }
            written.version = next;
            // Taken from the stored metadata, so the callback sees the play time after negative
            // values were raised to 0.
            written.totalTimePlayedMs = meta["playedTimeMs"].get<int64_t>();
            written.description = description;
            written.lastModified = meta["modified"].get<double>();
        } else {
            Log::Warning("game services: the saved game '" + game.filename + "' could not be written");
            status = SavedGameRequestStatus::InternalError;
        }
    }
    Answer([done = std::move(done), status, written] {
        if (done) done(status, written);
    });
}

void GameServices::ReadBinaryData(const SavedGameMetadata& game,
                                  std::function<void(SavedGameRequestStatus, std::vector<uint8_t>)> done) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::vector<uint8_t> bytes;
    if (!IsAuthenticated()) {
        status = SavedGameRequestStatus::AuthenticationError;
    } else if (!game.isOpen || !ValidSlotName(game.filename)) {
        // An unopened game and a bad name count as the caller's mistake, while a data file that
        // cannot be read is an internal error.
        status = SavedGameRequestStatus::BadInputError;
    } else if (game.version > 0) {
        if (auto read =
                ReadWholeFile(SlotsDir() / game.filename / (std::to_string(game.version) + ".data"))) {
            bytes = std::move(*read);
        } else {
            Log::Warning("game services: the data of the saved game '" + game.filename + "' is gone");
            status = SavedGameRequestStatus::InternalError;
        }
    }
    Answer([done = std::move(done), status, bytes = std::move(bytes)]() mutable {
        if (done) done(status, std::move(bytes));
    });
}

// ---------------------------------------------------------------- the platform's screens

void GameServices::ShowAchievementsUI() {
    if (!IsAuthenticated()) return;
    // Goes through the ordinary load, so the screen shows what a caller of LoadAchievements would
    // get, and the presenter runs from that callback.
    LoadAchievements([](std::vector<Achievement> list) {
        std::vector<std::string> lines;
        for (const Achievement& a : list) {
            std::ostringstream line;
            // The cast drops the fraction, so 99.9 shows as 99% and an entry does not look
            // finished too early.
            line << (a.completed ? "[x] " : "[ ] ") << a.id << "  " << static_cast<int>(a.percentCompleted)
                 << "%";
            lines.push_back(line.str());
        }
        // The presenter is looked up when the answer arrives, so one set after the request is
        // still used.
        if (S().list) S().list("Achievements", std::move(lines));
    });
}

void GameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!IsAuthenticated()) return;
    LoadOwnScore(leaderboardId, [leaderboardId](bool valid, std::vector<LeaderboardScore> scores) {
        std::vector<std::string> lines;
        // The dash marks scores that could not be loaded; a valid board without a score gives an
        // empty list instead.
        if (!valid) lines.push_back("-");
        // Only the local player's score is stored, so there is at most one line and the fixed rank
        // 1 fits it.
        for (const LeaderboardScore& s : scores)
            lines.push_back("1.  " + s.userId + "  " + std::to_string(s.value));
        if (S().list) S().list("Leaderboard", std::move(lines));
    });
}

void GameServices::SetPickerPresenter(
    std::function<void(const SavedGamePickerRequest&, SavedGamePickerAnswer)> show) {
    S().picker = std::move(show);
}

void GameServices::SetListPresenter(std::function<void(const std::string&, std::vector<std::string>)> show) {
    S().list = std::move(show);
}

// ---------------------------------------------------------------- settings and tests

void GameServices::SetSignInFails(std::optional<bool> fails) {
    // Passing none removes the override and returns the decision to the environment.
    S().signInFails = fails;
}

bool GameServices::SignInFails() {
    if (S().signInFails) return *S().signInFails;
    const char* e = AppIdentity::Env("SERVICES_SIGN_IN");
    // Only the exact word "fail" makes sign-in fail; an unset variable or any other text lets it
    // succeed.
    return e && std::string(e) == "fail";
}

fs::path GameServices::Folder() {
    return Paths::DataDir() / "gameservices";
}

int GameServices::authenticateCount() {
    return S().authenticates;
}

void GameServices::ResetState() {
    // Also drops both presenters and the sign-in override, so they must be set again afterwards.
    // Files on disk are not touched.
    S() = ServicesState{};
}

}  // namespace engine
