// Makes the screenshots of a seeded stage game on the software backend, the
// way the README's pictures are made: boots the game as the app does (with a
// fresh progress in a temporary folder), waits for the player's first turn,
// ends the player's turn K times (the player does nothing else; the opponents
// build and move), frames the whole map, lets it settle and writes the frame
// as a PNG.
//
// With --reveal 1 the picture lifts the fog from every cell (as if the player
// had explored the whole map), so that the opponents' side shows too.
// --stage-level L plays stage level L (its map size and opponent count)
// instead of the one the fresh progress holds. The title page's start button is
// pressed once it shows; --title FILE first writes the title page as a PNG.
// With --select N the player then taps its N-th ship that can still act (1 the
// first; the flagship when there are fewer ships) as a tap on the map would,
// and the picture shows what the map camera shows: the ship with its move area,
// its targets and its selection frame.
// With --result 1 the game ends at the turn the other options reach (its turn
// limit is brought to that turn) and the picture shows the result screen.
// The new-turn notice is answered before the picture, as the player would;
// --dialog review instead shows the message dialog ("modalNormal") with the
// store-review question over the map.
//
// --attendance, --main-menu, --chapters and --stages FILE write the front end on the
// way to the stage: the first day's attendance popup, the main menu, the chapter
// selection and the stage selection.
// --shop PREFIX writes the shop's five pages on the way, as PREFIX-ships.png,
// PREFIX-coins.png, PREFIX-gems.png, PREFIX-ads.png and PREFIX-packages.png.
//
// --module-editor and --parts-editor FILE write the hangar's module editor (a
// few modules fitted) and parts editor (two parts placed, one mirrored) on the
// player's first design that is no flagship, and end there instead of playing a stage.
// --hangar PREFIX writes the hangar on the way: PREFIX-assign.png (the type cards),
// PREFIX-upgrade.png (list, showcase and upgrade tab) and PREFIX-choice.png (the
// Fighter's design choice).
//
// Usage: StageShot <out.png> [--seed S] [--end-turns K] [--reveal 0|1] [--stage-level L] [--settle FRAMES]
//                  [--select N] [--result 1] [--dialog review] [--title FILE]
//                  [--menu build|ship|levelup|tech|techcard|starlink]
//                  [--attendance FILE] [--main-menu FILE] [--chapters FILE] [--stages FILE]
//                  [--module-editor FILE] [--parts-editor FILE]
//                  [--options FILE] [--services FILE] [--inquiry FILE]
//                  [--shop PREFIX]
//                  [--hangar PREFIX]
// --menu opens that command menu over the map as the player's tap would (the
// star-link list with a second ship beside the flagship, one ship chosen;
// techcard the tech tree with one tech's card open over it).
// Exits 1 when the game never reaches the player's turn or the PNG fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/text/FontLibrary.h"
#include "tools/StageShotScript.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::fprintf(stderr,
                 "usage: StageShot <out.png> [--seed S] [--end-turns K] [--reveal 0|1] [--stage-level L] "
                 "[--settle FRAMES] [--select N] [--result 1] [--dialog review] [--title FILE] [--menu NAME] "
                 "[--attendance FILE] [--main-menu FILE] [--chapters FILE] [--stages FILE] "
                 "[--module-editor FILE] [--parts-editor FILE] "
                 "[--options FILE] [--services FILE] [--inquiry FILE] [--shop PREFIX] [--hangar PREFIX]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string out = argv[1];
    unsigned long seed = 1;
    stageshot::Options options;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--dialog") {
            options.dialog = argv[i + 1];
            if (options.dialog != "review") return Usage();
            continue;
        }
        if (flag == "--menu") {
            options.menu = argv[i + 1];
            continue;
        }
        if (flag == "--shop") {
            options.shopShots = argv[i + 1];
            continue;
        }
        if (flag == "--title") {
            options.titleShot = argv[i + 1];
            continue;
        }
        if (flag == "--module-editor" || flag == "--parts-editor") {
            (flag == "--module-editor" ? options.moduleEditorShot : options.partsEditorShot) = argv[i + 1];
            continue;
        }
        if (flag == "--options" || flag == "--services" || flag == "--inquiry") {
            std::string& file = flag == "--options"    ? options.optionsShot
                                : flag == "--services" ? options.servicesShot
                                                       : options.inquiryShot;
            file = argv[i + 1];
            continue;
        }
        if (flag == "--hangar") {
            options.hangarShots = argv[i + 1];
            continue;
        }
        if (flag == "--attendance" || flag == "--main-menu" || flag == "--chapters" || flag == "--stages") {
            std::string& file = flag == "--attendance"  ? options.attendanceShot
                                : flag == "--main-menu" ? options.menuShot
                                : flag == "--chapters"  ? options.chapterShot
                                                        : options.stageSelectShot;
            file = argv[i + 1];
            continue;
        }
        char* end = nullptr;
        long value = std::strtol(argv[i + 1], &end, 10);
        if (!end || *end || value < 0) return Usage();
        if (flag == "--seed")
            seed = (unsigned long)value;
        else if (flag == "--end-turns")
            options.endTurns = int(value);
        else if (flag == "--reveal")
            options.reveal = value != 0;
        else if (flag == "--stage-level")
            options.stageLevel = int(value);
        else if (flag == "--settle")
            options.settle = int(value);
        else if (flag == "--select")
            options.select = int(value);
        else if (flag == "--result")
            options.result = value != 0;
        else
            return Usage();
    }
    if (argc % 2 != 0) return Usage();

    // A fresh progress every time, so that the same seed gives the same picture.
    fs::path data = fs::temp_directory_path() / ("vorlane-stageshot-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::Paths::SetDataDir(data / "files");
    engine::Paths::SetConfigDir(data / "config");
    engine::Random::InitState(uint32_t(seed));

    engine::SoftwareDevice device(1280, 720);
    int status = stageshot::Run(options, device) ? 0 : 1;
    if (status == 0 && !engine::Screenshot::SavePng(device, out)) status = 1;
    if (status == 0)
        engine::Log::Infof("StageShot: seed {}, {} turns ended, written to {}", seed, options.endTurns, out);
    engine::Runtime::Get().Shutdown();
    engine::FontLibrary::Shutdown();
    engine::Renderer::SetDevice(nullptr);
    fs::remove_all(data);
    return status;
}
