/*
 * Keeps the analytics state behind one mutex and serves it to callers and to the detached threads
 * that run dependency checks. A counter of unfinished checks, with a condition variable, lets a
 * caller wait until they have all called back. Events go straight to a log file, opened anew for
 * each one.
 */
#include "engine/services/Analytics.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct AnalyticsState {
    std::mutex lock;
    std::condition_variable idle;
    int running = 0;
    bool enabled = false;
    std::optional<DependencyStatus> status;
    std::shared_ptr<AnalyticsApp> app;
};

AnalyticsState& S() {
    static AnalyticsState s;
    return s;
}

// Takes the mutex itself, so it must not be called with it held. A status that was set wins over
// the environment, where only the exact word "unavailable" changes the answer.
DependencyStatus CurrentStatus() {
    std::lock_guard guard(S().lock);
    if (S().status) return *S().status;
    const char* e = AppIdentity::Env("ANALYTICS");
    return e && std::string(e) == "unavailable" ? DependencyStatus::UnavailableOther
                                                : DependencyStatus::Available;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    {
        // Counted before the thread starts, so a wait that follows at once already sees this
        // check.
        std::lock_guard guard(S().lock);
        ++S().running;
    }
    std::thread([done = std::move(done)] {
        const DependencyStatus status = CurrentStatus();
        // Called without the lock, so the callback may use the other functions here. It must not
        // wait for checks, as its own is still counted.
        if (done) done(status);
        std::lock_guard guard(S().lock);
        --S().running;
        S().idle.notify_all();
    }).detach();
}

std::shared_ptr<AnalyticsApp> Analytics::DefaultInstance() {
    std::lock_guard guard(S().lock);
    if (!S().app) S().app = std::make_shared<AnalyticsApp>("[DEFAULT]");
    return S().app;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard guard(S().lock);
    S().enabled = enabled;
}

bool Analytics::collectionEnabled() {
    std::lock_guard guard(S().lock);
    return S().enabled;
}

void Analytics::LogEvent(const std::string& name) {
    LogEvent(name, "", "");
}

// The lock is held through the write, so lines from different threads do not mix. The name "level"
// with parameter "n" and value "3" gives "level n=3"; with an empty parameter the value is
// dropped.
void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    std::lock_guard guard(S().lock);
    if (!S().enabled || name.empty()) return;
    std::string line = name;
    if (!parameter.empty()) line += " " + parameter + "=" + value;
    // One event per line: a line break in a value would forge a second event.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    // A folder that cannot be made throws nothing; opening the file then fails, and the warning
    // below reports it.
    std::error_code ec;
    std::filesystem::create_directories(LogPath().parent_path(), ec);
    std::ofstream out(LogPath(), std::ios::app);
    out << line << '\n';
    if (!out) Log::Warning("analytics: the event log could not be written");
}

std::filesystem::path Analytics::LogPath() {
    return Paths::DataDir() / "analytics.log";
}

void Analytics::SetDependencyStatus(std::optional<DependencyStatus> status) {
    std::lock_guard guard(S().lock);
    S().status = status;
}

void Analytics::WaitForChecks() {
    std::unique_lock guard(S().lock);
    S().idle.wait(guard, [] { return S().running == 0; });
}

// The wait comes before the lock because it takes the same mutex, and so that callbacks of earlier
// checks cannot change the state after the reset. Holders of the app handle keep theirs; the next
// request makes a new one.
void Analytics::ResetState() {
    WaitForChecks();
    std::lock_guard guard(S().lock);
    S().enabled = false;
    S().status.reset();
    S().app.reset();
}

}  // namespace engine
