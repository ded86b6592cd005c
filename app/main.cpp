// The vorlane executable: runs the start-up hooks and the frame loop in a
// window (1280x720, resizable), or headless on the software backend with
// --headless. --frames N stops after N frames (headless: each a fixed 1/60 s,
// unpaced, so that its pictures repeat), --screenshot FILE writes the last frame
// as a PNG, --seed S seeds the shared random generator. The window build opens
// the sound device (silence when there is none).
//
// One instance per data folder (a lock in it). The whole log goes to
// vorlane.log in the data folder (the last run's to vorlane.previous.log); the
// terminal shows warnings, errors and the start and stop lines; --log-level
// sets the lowest level of both. Exit status: 0 after a clean stop, 1 when the
// game cannot start or run (no display, an unusable or busy data folder, a first
// scene or world that does not load, a screenshot that cannot be written).
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/input/SdlInputPump.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/WindowDevice.h"
#include "engine/services/Prefs.h"
#include "engine/text/FontLibrary.h"
#include "framework/FileManager.h"

namespace {

// Lets work in flight end (a save on its worker, and what it posts back), then
// tears the runtime down.
void Stop(engine::Runtime& runtime) {
    for (int round = 0; round < 3; ++round) {
        engine::Application::RunQuitWaits();
        engine::Runtime::RunPosted();
    }
    engine::Application::RunQuitWaits();
    runtime.Shutdown();
    engine::FontLibrary::Shutdown();
    engine::AudioOutput::Use(nullptr);
    engine::Renderer::SetDevice(nullptr);
    engine::Prefs::Save();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vorlane"};
    bool headless = false;
    int frames = 0;
    std::optional<uint32_t> seed;
    std::string screenshot, dataDir, scene = "Boot", logLevel;
    cli.add_flag("--headless", headless, "Run without a display");
    cli.add_option("--frames", frames, "Stop after this many frames (0 runs until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    cli.add_option("--scene", scene, "The first scene");
    cli.add_option("--log-level", logLevel, "Lowest level shown and written to the log file")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    cli.set_version_flag("--version", "Vorlane " + engine::Application::version());
    CLI11_PARSE(cli, argc, argv);

    const auto level = engine::Log::ParseLevel(logLevel);
    engine::Log::SetConsoleLevel(level.value_or(engine::LogLevel::Warning));

    // The data folder: the one given, else the user's standard one. It must be
    // usable and free; saves never go anywhere else.
    std::filesystem::path folder = engine::Paths::DataDir();
    if (!dataDir.empty()) {
        folder = std::filesystem::absolute(dataDir).lexically_normal();
        engine::Paths::SetDataDir(folder / "files");
        engine::Paths::SetConfigDir(folder / "config");
    }
    QXPackage::FileManager::SetFallbackAllowed(false);
    if (!std::filesystem::is_directory(engine::Paths::ResourceDir())) {
        engine::Log::Errorf("the game's resources are not found{}; set VORLANE_RESOURCES or reinstall",
                            engine::Paths::ResourceDir().empty()
                                ? std::string(" beside the program")
                                : " in " + engine::Paths::ResourceDir().string());
        return 1;
    }
    std::string lockError;
    auto lock = engine::DataFolderLock::Acquire(folder, lockError);
    if (!lock) {
        engine::Log::Error(lockError);
        return 1;
    }
    for (const auto& dir : {engine::Paths::DataDir(), engine::Paths::ConfigDir()}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!std::filesystem::is_directory(dir)) {
            engine::Log::Errorf("the data folder cannot be used: {} {}", dir.string(),
                                std::filesystem::exists(dir) ? "is not a folder" : "cannot be made");
            return 1;
        }
    }
    const auto logFile = folder / "vorlane.log";
    std::error_code renameError;
    if (std::filesystem::exists(logFile))
        std::filesystem::rename(logFile, folder / "vorlane.previous.log", renameError);
    if (!engine::Log::OpenFile(logFile, level.value_or(engine::LogLevel::Info)))
        engine::Log::Warningf("the log file {} cannot be written; the log goes to the terminal only",
                              logFile.string());

    if (seed) engine::Random::InitState(*seed);

    const int width = 1280, height = 720;
    std::unique_ptr<engine::WindowDevice> window;
    std::unique_ptr<engine::SoftwareDevice> software;
    if (!headless) {
        window = engine::WindowDevice::Create("Vorlane", width, height);
        if (!window) {
            engine::Log::Error(
                "no window could be opened (is there a display?); "
                "run with --headless to play without one");
            engine::Log::CloseFile();
            return 1;
        }
        window->SetIcon((engine::Paths::GeneratedResourceDir() / "vorlane.png").string());
    }
    if (headless) software = std::make_unique<engine::SoftwareDevice>(width, height);
    engine::RenderDevice* device = window ? static_cast<engine::RenderDevice*>(window.get()) : software.get();

    engine::Application::setHeadless(headless);
    engine::Application::setUrlOpenerEnabled(!headless);
    engine::Application::SetScreen(device->width(), device->height(), engine::Application::dpi());
    engine::Log::Notice(fmt::format("Vorlane {} starting{} (data folder {}, log {})",
                                    engine::Application::version(), headless ? " headless" : "",
                                    folder.string(), logFile.string()));

    // The window build plays sound; headless runs stay silent.
    if (!headless) engine::AudioOutput::Use(engine::SdlMixerAudioBackend::Open());

    auto& runtime = engine::Runtime::Get();
    engine::Renderer::SetDevice(device);
    engine::StartupHooks::Boot(scene);
    auto failed = [] { return !engine::Application::startFailure().empty(); };

    // A headless run of a fixed number of frames steps a fixed 1/60 s each, as fast as it can,
    // so that its pictures repeat. Otherwise each frame takes the real time since the last one
    // and the loop keeps to the display's refresh or the target frame rate.
    const bool paced = window || frames == 0;
    const float fixedDelta = 1.0f / 60.0f;
    const bool vsync = window && window->vsync();
    engine::FramePacer pacer;
    auto frame = [&](float delta) { runtime.Frame(delta); };
    for (int n = 0; !failed() && (frames == 0 || n < frames); ++n) {
        if (window) {
            int ww = 0, wh = 0;
            window->WindowSize(ww, wh);
            auto events = engine::SdlInputPump::Pump(ww, wh);
            if (events.quit) break;
            if (events.focus != 0) runtime.SetApplicationFocus(events.focus > 0);
            if (events.resized)
                engine::Application::SetScreen(window->width(), window->height(), engine::Application::dpi());
            engine::SdlInputPump::FollowTextEntry();
        }
        if (!paced)
            runtime.Frame(fixedDelta);
        else
            pacer.RunFrame(frame, engine::Application::targetFrameRate(), vsync);
        if (engine::Application::quitRequested() || failed()) break;
    }
    int status = failed() ? 1 : 0;
    if (!screenshot.empty() && !engine::Screenshot::SavePng(*device, screenshot)) status = 1;
    if (!screenshot.empty() && status == 0) engine::Log::Infof("screenshot written to {}", screenshot);
    Stop(runtime);
    if (failed())
        engine::Log::Notice("Vorlane stopped: " + engine::Application::startFailure());
    else
        engine::Log::Notice("Vorlane stopped");
    engine::Log::CloseFile();
    return status;
}
