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
// The new-turn notice is answered before the picture, as the player would;
// --dialog review instead shows the message dialog ("modalNormal") with the
// store-review question over the map.
//
// Usage: StageShot <out.png> [--seed S] [--end-turns K] [--reveal 0|1] [--stage-level L] [--settle FRAMES]
//                  [--select N] [--dialog review] [--title FILE]
// Exits 1 when the game never reaches the player's turn or the PNG fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/text/FontLibrary.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuStartPage.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/MapOverview.h"

namespace {

namespace fs = std::filesystem;
using QXPackage::FsmEntity;

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kMaxFramesPerWait = 60 * 60 * 5;  // five minutes of game time

std::string ActiveState() {
    return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
}

// Steps frames until the test holds; false when it never does.
template <class Test>
bool StepUntil(Test test) {
    for (int i = 0; i < kMaxFramesPerWait; ++i) {
        if (test()) return true;
        engine::Runtime::Get().Frame(kDelta);
    }
    return test();
}

// Every hidden cell of the map gets the tile the player would see once there.
void RevealMap(QXPackage::Vorlane::MakeWorldHexa& world) {
    using namespace QXPackage::Vorlane;
    auto user = UserData::Instance;
    auto state = GameState::Instance();
    if (!user || !state) return;
    std::vector<Point> hidden;
    for (auto& [point, cell] : user->GetGridDataDic())
        if (cell && world.IsOnMap(cell->_grid) && cell->_explorationType == GridData::kUnexplored)
            hidden.push_back(cell->_grid);
    for (const Point& p : hidden) {
        auto cell = world.GetGridInfo(p);
        int32_t team = cell->_teamID;
        bool coloured = team >= 0 && size_t(team) < state->_teamColorIndex.size();
        world.SetGridUVMesh(p, coloured ? 8 + state->_teamColorIndex[size_t(team)] : 2);
    }
}

// The player's n-th ship that can still act (from 1), else its flagship.
QXPackage::Vorlane::GridMover* PlayerShip(int n) {
    using namespace QXPackage::Vorlane;
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(0) : nullptr;
    if (side)
        for (auto& u : side->_unitList)
            if (u && u->IsActionable() && --n == 0) return u.get();
    for (auto& w : GameController::_myWarden)
        if (w && w->IsActionable()) return w.get();
    return nullptr;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: StageShot <out.png> [--seed S] [--end-turns K] [--reveal 0|1] [--stage-level L] "
                 "[--settle FRAMES] [--select N] [--dialog review] [--title FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string out = argv[1];
    unsigned long seed = 1;
    int endTurns = 0, settle = 120;
    bool reveal = false;
    int stageLevel = -1;
    int select = 0;
    std::string dialog, titleShot;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--dialog") {
            dialog = argv[i + 1];
            if (dialog != "review") return Usage();
            continue;
        }
        if (flag == "--title") {
            titleShot = argv[i + 1];
            continue;
        }
        char* end = nullptr;
        long value = std::strtol(argv[i + 1], &end, 10);
        if (!end || *end || value < 0) return Usage();
        if (flag == "--seed")
            seed = (unsigned long)value;
        else if (flag == "--end-turns")
            endTurns = int(value);
        else if (flag == "--reveal")
            reveal = value != 0;
        else if (flag == "--stage-level")
            stageLevel = int(value);
        else if (flag == "--settle")
            settle = int(value);
        else if (flag == "--select")
            select = int(value);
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
    engine::Application::setHeadless(true);
    engine::Application::setUrlOpenerEnabled(false);
    engine::Application::SetScreen(device.width(), device.height(), engine::Application::dpi());
    engine::Renderer::SetDevice(&device);
    engine::StartupHooks::Boot("Boot");
    // The world is built a few frames later, from the level the progress holds.
    if (stageLevel >= 0 && QXPackage::Vorlane::UserData::Instance)
        QXPackage::Vorlane::UserData::Instance->_recentStageIndex = stageLevel;

    int status = 0;
    auto titleLive = [] {
        auto* page = QXPackage::MenuStartPage::Instance();
        return page && page->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
    };
    if (!StepUntil(titleLive)) {
        engine::Log::Error("StageShot: the title page never showed its start button");
        status = 1;
    } else {
        for (int i = 0; i < 30; ++i) engine::Runtime::Get().Frame(kDelta);
        if (!titleShot.empty() && !engine::Screenshot::SavePng(device, titleShot)) status = 1;
        QXPackage::MenuStartPage::Instance()->OnButtonStart();
    }
    if (status == 0 && !StepUntil([] { return ActiveState() == "PlayerTurn"; })) {
        engine::Log::Errorf("StageShot: the player's turn never opened (state \"{}\")", ActiveState());
        status = 1;
    }
    for (int turn = 0; status == 0 && turn < endTurns; ++turn) {
        FsmEntity::SendEvent("ENDTRUN");
        bool back = StepUntil([] { return ActiveState() != "PlayerTurn"; }) && StepUntil([] {
                        return ActiveState() == "PlayerTurn" || ActiveState() == "GameOver" ||
                               ActiveState() == "GameClear";
                    });
        if (!back || ActiveState() != "PlayerTurn") {
            engine::Log::Errorf("StageShot: turn {} did not come back to the player (state \"{}\")", turn + 1,
                                ActiveState());
            status = 1;
        }
    }
    auto* camera = engine::Camera::main();
    auto* world = QXPackage::Vorlane::MakeWorldHexa::Instance();
    if (status == 0 && select > 0) {
        // The tap on the ship's cell; the map camera then glides to it.
        auto* ship = PlayerShip(select);
        auto* grid = QXPackage::Vorlane::CheckHexaGrid::Instance();
        if (ship && grid) {
            grid->SelectGridNeed(ship->_currentGrid);
            engine::Log::Infof("StageShot: selected {}", ship->_currentGrid.ToString());
        } else {
            engine::Log::Errorf("StageShot: the player has no ship to select");
            status = 1;
        }
    } else if (camera && world) {
        // The picture shows the whole map.
        QXPackage::Vorlane::MapOverview::FrameCamera(*camera, *world);
    }
    if (reveal && world) RevealMap(*world);
    if (auto* menus = QXPackage::MenuManager::Instance()) {
        using QXPackage::Localization;
        if (auto* notice = menus->FindMenuFromActived<QXPackage::ModalNormal>("modalNewTurn"))
            menus->CloseMenu<QXPackage::ModalNormal>(notice->sceneObject());
        if (dialog == "review")
            if (auto* modal = menus->OpenMenu<QXPackage::ModalNormal>("modalNormal")) {
                QXPackage::ModalContents contents;
                contents.title = Localization::Get("review");
                contents.message = Localization::Get("review01") + "\n" + Localization::Get("review02");
                contents.yesCaption = Localization::Get("ok");
                contents.noCaption = Localization::Get("no");
                modal->Init(contents);
            }
    }
    for (int i = 0; i < settle; ++i) engine::Runtime::Get().Frame(kDelta);
    if (status == 0 && !engine::Screenshot::SavePng(device, out)) status = 1;
    if (status == 0)
        engine::Log::Infof("StageShot: seed {}, {} turns ended, written to {}", seed, endTurns, out);
    engine::Runtime::Get().Shutdown();
    engine::FontLibrary::Shutdown();
    engine::Renderer::SetDevice(nullptr);
    fs::remove_all(data);
    return status;
}
