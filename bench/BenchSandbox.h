// Private data and config folders for one benchmark program, named after the
// program and its process, with a headless application and the console log
// kept to errors; removed, and the runtime reset, at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace benchsandbox {

struct Sandbox {
    std::filesystem::path dir;
    bool logEnabled;

    // logEnabled false: no log lines are kept at all (the whole games write many).
    explicit Sandbox(const std::string& name, bool logEnabled = true) : logEnabled(logEnabled) {
        dir = std::filesystem::temp_directory_path() /
              ("vorlane-bench-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "config");
        engine::Paths::SetDataDir(dir / "data");
        engine::Paths::SetConfigDir(dir / "config");
        engine::Application::setHeadless(true);
        engine::Application::setUrlOpenerEnabled(false);
        if (!logEnabled) engine::Log::SetEnabled(false);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    }
    ~Sandbox() {
        engine::Renderer::SetDevice(nullptr);
        engine::Runtime::Reset();
        if (!logEnabled) engine::Log::SetEnabled(true);
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
};

}  // namespace benchsandbox
