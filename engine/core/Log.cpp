/*
 * Sends log lines to standard error, the log file and the sinks, all from one LogState behind one
 * mutex. Write and Notice do their output under that mutex, copy the sinks and call them after
 * letting it go. The enabled switch stops all three; the console and file levels filter only their
 * own output, so sinks get every level. LogCapture registers such a sink and stores the lines
 * under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel consoleLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    LogLevel fileLevel = LogLevel::Info;
    // Ids only count up, so a removed sink's id is not handed out again.
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Under the state's lock.
void ToFile(LogState& s, LogLevel level, std::string_view text) {
    if (!s.file || level < s.fileLevel) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), int(text.size()), text.data());
    std::fflush(s.file);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.enabled) return;
        if (level >= s.consoleLevel) {
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
        }
        ToFile(s, level, text);
        // Copied so that the sinks run without the lock. A sink that logs would otherwise try to
        // lock the same non-recursive mutex again.
        sinks = s.sinks;
    }
    std::string line(text);
    for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::Notice(std::string_view text) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.enabled) return;
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
        // The file keeps its own level: with fileLevel at Warning a notice reaches standard error
        // but not the file.
        ToFile(s, LogLevel::Info, text);
        sinks = s.sinks;
    }
    std::string line(text);
    for (auto& [id, sink] : sinks) sink(LogLevel::Info, line);
}

bool Log::OpenFile(const std::filesystem::path& path, LogLevel level) {
    // Opened before the old file is closed, so a failure leaves the current log going. The mode
    // appends, and its "e" closes the descriptor on exec.
    std::FILE* f = std::fopen(path.c_str(), "ae");
    if (!f) return false;
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    State().file = f;
    State().fileLevel = level;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    if (State().file) std::fclose(State().file);
    // ToFile takes null to mean no file; a stale pointer would be written to after the close.
    State().file = nullptr;
}

std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return std::nullopt;
}

void Log::SetEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    _id = Log::AddSink([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(_mutex);
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

bool LogCapture::Contains(std::string_view part) const {
    std::lock_guard lock(_mutex);
    for (auto& l : _lines)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

bool LogCapture::HasErrors() const {
    // Takes no lock here, as Count locks _mutex itself and that mutex is not recursive.
    return Count(LogLevel::Error) > 0;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& l : _lines)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
