// The vorlane executable: runs the start-up hooks and the frame loop, in a
// window or headless.
#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/services/Prefs.h"

int main(int argc, char** argv) {
    CLI::App cli{"Vorlane"};
    bool headless = false;
    int frames = 0;
    std::string screenshot, dataDir, scene = "Boot";
    cli.add_flag("--headless", headless, "Run without a display");
    cli.add_option("--frames", frames, "Stop after this many frames (0 runs until quit)");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    cli.add_option("--scene", scene, "The first scene");
    CLI11_PARSE(cli, argc, argv);

    if (!dataDir.empty()) {
        engine::Paths::SetDataDir(std::filesystem::path(dataDir) / "files");
        engine::Paths::SetConfigDir(std::filesystem::path(dataDir) / "config");
    }
    engine::Application::setHeadless(headless);
    engine::Application::setUrlOpenerEnabled(!headless);
    engine::Log::Infof("Vorlane {} starting{}", engine::Application::version(), headless ? " headless" : "");

    auto& runtime = engine::Runtime::Get();
    engine::StartupHooks::Boot(scene);

    const float delta = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        runtime.Frame(delta);
        if (engine::Application::quitRequested()) break;
        if (!headless) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    runtime.Shutdown();
    engine::Prefs::Save();
    engine::Log::Info("Vorlane stopped");
    return 0;
}
