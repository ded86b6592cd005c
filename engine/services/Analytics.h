// The analytics service, as a local stand-in: a dependency check that completes
// on a worker thread, a default app handle, and named events appended, one line
// each, to "analytics.log" in the data directory while collection is on.
// The check answers "available" unless the setting <prefix>_ANALYTICS
// (environment) is "unavailable", or a test says otherwise. Thread-safe.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* ToString(DependencyStatus status);

// The handle of the default analytics app.
class AnalyticsApp {
public:
    explicit AnalyticsApp(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

private:
    std::string _name;
};

class Analytics {
public:
    // Runs the check on a new worker thread; done is called on that thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static std::shared_ptr<AnalyticsApp> DefaultInstance();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool collectionEnabled();
    // Appends "name" or "name param=value" while collection is on.
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static std::filesystem::path LogPath();

    // ---- settings and tests ----
    static void SetDependencyStatus(std::optional<DependencyStatus> status);  // none: the environment decides
    // Waits until every started check has called back.
    static void WaitForChecks();
    static void ResetState();
};

}  // namespace engine
