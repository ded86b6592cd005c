// The vorlane executable: runs the start-up hooks and the frame loop, in a
// window or headless.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App cli{"Vorlane"};
    bool headless = false;
    int frames = 0;
    std::string screenshot, dataDir;
    cli.add_flag("--headless", headless, "Run without a display");
    cli.add_option("--frames", frames, "Stop after this many frames (0 runs until quit)");
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    CLI11_PARSE(cli, argc, argv);
    engine::Log::Info("Vorlane starting");
    return 0;
}
