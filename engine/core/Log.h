// The engine log: levelled lines to standard error and, once the program opens
// one, to a log file (each with its own lowest level), a global switch, and a
// capture hook so that tests can read what a piece of code reported.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    // The diagnostic log switch: when off, nothing is written or captured.
    static void SetEnabled(bool on);
    static bool Enabled();
    // Lines below this level are dropped from standard error (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    // Appends every line at or above `level` to the file, with the time, flushed
    // line by line; false (nothing changes) when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& path, LogLevel level);
    static void CloseFile();
    // An info line that standard error shows whatever its level (the start and the stop).
    static void Notice(std::string_view text);
    // "debug", "info", "warning" or "error".
    static std::optional<LogLevel> ParseLevel(std::string_view name);

    // Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line written while it lives, from any thread (a save's
// worker thread logs too). Lines() is for reading once no other thread logs.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view part) const;
    bool HasErrors() const;
    int Count(LogLevel level) const;
    void Clear();

private:
    int _id;
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

}  // namespace engine
