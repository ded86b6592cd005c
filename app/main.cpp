// The vorlane executable: runs the start-up hooks and the frame loop in a
// window (1280x720, resizable), or headless on the software backend with
// --headless (also when no display can be opened). --frames N stops after N
// frames, --screenshot FILE writes the last frame as a PNG, --seed S seeds the
// shared random generator. The window build opens the sound device (silence
// when there is none).
#include <CLI/CLI.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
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

// Parses the command line, opens one render device, boots the start-up hooks with the first scene
// and then steps the runtime until a limit or a quit. Folders and seed are set before the hooks
// run, so the hooks already see them. Each window frame pumps input, runs the runtime and then
// waits for its deadline; a headless frame only runs the runtime. After the loop the screenshot is
// saved while the device is still set, then the runtime, fonts, audio and device are let go in
// that order, and preferences are saved.
int main(int argc, char** argv) {
    CLI::App cli{"Vorlane"};
    bool headless = false;
    int frames = 0;
    // An optional tells a missing --seed from --seed 0, so zero remains a usable seed.
    std::optional<uint32_t> seed;
    std::string screenshot, dataDir, scene = "Boot";
    cli.add_flag("--headless", headless, "Run without a display");
    cli.add_option("--frames", frames, "Stop after this many frames (0 runs until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    cli.add_option("--scene", scene, "The first scene");
    // The macro returns from main on a bad option or on --help, before a folder or window has been
    // touched.
    CLI11_PARSE(cli, argc, argv);

    if (!dataDir.empty()) {
        engine::Paths::SetDataDir(std::filesystem::path(dataDir) / "files");
        engine::Paths::SetConfigDir(std::filesystem::path(dataDir) / "config");
    }
    if (seed) engine::Random::InitState(*seed);

    const int width = 1280, height = 720;
    std::unique_ptr<engine::WindowDevice> window;
    std::unique_ptr<engine::SoftwareDevice> software;
    if (!headless) {
        window = engine::WindowDevice::Create("Vorlane", width, height);
        if (!window) {
            engine::Log::Warning("no window could be opened: running headless");
            headless = true;
        }
    }
    if (headless) software = std::make_unique<engine::SoftwareDevice>(width, height);
    // Exactly one of the two owners is filled, because a failed window turns headless on above.
    // The raw pointer borrows from it, so both owners must live until SetDevice(nullptr) below.
    engine::RenderDevice* device = window ? static_cast<engine::RenderDevice*>(window.get()) : software.get();

    engine::Application::setHeadless(headless);
    engine::Application::setUrlOpenerEnabled(!headless);
    engine::Application::SetScreen(device->width(), device->height(), engine::Application::dpi());
    engine::Log::Infof("Vorlane {} starting{}", engine::Application::version(), headless ? " headless" : "");

    // The window build plays sound; headless runs stay silent.
    if (!headless) engine::AudioOutput::Use(engine::SdlMixerAudioBackend::Open());

    auto& runtime = engine::Runtime::Get();
    engine::Renderer::SetDevice(device);
    engine::StartupHooks::Boot(scene);

    const float delta = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        if (window) {
            int ww = 0, wh = 0;
            window->WindowSize(ww, wh);
            auto events = engine::SdlInputPump::Pump(ww, wh);
            // Leaves before runtime.Frame, so a quit event does not cost one more frame.
            if (events.quit) break;
            if (events.focus != 0) runtime.SetApplicationFocus(events.focus > 0);
            if (events.resized)
                engine::Application::SetScreen(window->width(), window->height(), engine::Application::dpi());
            engine::SdlInputPump::FollowTextEntry();
        }
        runtime.Frame(delta);
        if (engine::Application::quitRequested()) break;
        if (window) {
            // The deadline grows from the previous deadline, not from the current time, so a
            // frame's own work is not added to the wait. After a slow frame the sleep returns at
            // once until the schedule is caught up.
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    int status = 0;
    // A failed save only sets the exit status to 1; the shutdown below still runs in full.
    if (!screenshot.empty() && !engine::Screenshot::SavePng(*device, screenshot)) status = 1;
    if (!screenshot.empty() && status == 0) engine::Log::Infof("screenshot written to {}", screenshot);
    runtime.Shutdown();
    engine::FontLibrary::Shutdown();
    engine::AudioOutput::Use(nullptr);
    engine::Renderer::SetDevice(nullptr);
    engine::Prefs::Save();
    engine::Log::Info("Vorlane stopped");
    return status;
}
