// The steps of a stage screenshot, shared by the StageShot tool and the test
// that keeps the README's pictures true: boots the game as the app does, presses
// start on the title page once it shows, goes from the main menu to the stage
// selection and starts the stage (the random draws of the game start where they
// stood at the main menu, so the menus do not change the map), waits for the player's first turn, ends the
// player's turn K times (the player does nothing else; the opponents build and move), frames the whole map,
// lifts the fog if asked, answers the new-turn notice as the player would (or shows the message dialog over
// the map), and lets the picture settle. The caller owns the folders, the seed and the device; the frames
// before the settling ones may run undrawn (drawing has no effect on the game), which a slow build needs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StartupHooks.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuStartPage.h"
#include "framework/ui/ModalNormal.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/ModuleModel.h"
#include "game/data/PlanetData.h"
#include "game/data/Rows.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/MenuOption.h"
#include "game/screens/battle/MenuTech.h"
#include "game/screens/frontend/DropItemModule.h"
#include "game/screens/frontend/MenuCampaignSelect.h"
#include "game/screens/frontend/MenuGameServices.h"
#include "game/screens/frontend/MenuInquiry.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/MenuShipManageTab.h"
#include "game/screens/frontend/MenuShipModifyModule.h"
#include "game/screens/frontend/MenuShipModifyOutput.h"
#include "game/screens/frontend/MenuShipTypeAssign.h"
#include "game/screens/frontend/MenuShopTab.h"
#include "game/screens/frontend/MenuStageSelect.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/units/GridMover.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/MapOverview.h"

namespace stageshot {

struct Options {
    int endTurns = 0;
    bool reveal = false;
    int stageLevel = -1;
    int settle = 120;
    bool drawEveryFrame = true;  // false: the device is attached for the settling frames only
    std::string dialog;          // "review": the message dialog over the map
    std::string titleShot;       // a PNG of the title page first, when set
    // PNGs of the front end on the way to the stage, when set: the first day's
    // attendance popup, the main menu, the chapter selection, the stage selection.
    std::string attendanceShot, menuShot, chapterShot, stageSelectShot;
    // PNGs of the hangar's module editor and parts editor on the player's first
    // design, when set (the picture then ends there, before any stage).
    std::string moduleEditorShot, partsEditorShot;
    // The options, the game-services screen (signed in) and the inquiry form from the main menu.
    std::string optionsShot, servicesShot, inquiryShot;
    // The shop's pages, as <shopShots>-ships.png and so on, when set.
    std::string shopShots;
    // A path prefix: the hangar's assignment, upgrade and design-choice screens as PREFIX-assign.png,
    // PREFIX-upgrade.png and PREFIX-choice.png.
    std::string hangarShots;
    int select = 0;       // n > 0: tap the player's n-th ship that can still act instead of framing the map
    bool result = false;  // then end the game at the turn limit and picture its result screen
    // "build", "ship", "levelup", "tech" or "starlink": that command menu opened by the player's tap;
    // "techcard": the tech tree with the card of its last Rock tech (effect and prerequisites) open
    std::string menu;
};

constexpr float kDelta = 1.0f / 60.0f;
constexpr int kMaxFramesPerWait = 60 * 60 * 5;  // five minutes of game time

inline std::string ActiveState() {
    using QXPackage::FsmEntity;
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
inline void RevealMap(QXPackage::Vorlane::MakeWorldHexa& world) {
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
inline QXPackage::Vorlane::GridMover* PlayerShip(int n) {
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

// A free cell of the player's territory where something can be built.
inline bool PlayerBuildCell(QXPackage::Vorlane::Point& found) {
    using namespace QXPackage::Vorlane;
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    if (!user || !world) return false;
    for (auto& [point, cell] : user->GetGridDataDic())
        if (cell && cell->_teamID == 0 && cell->_buildingType == BuildingType::None &&
            !cell->CheckInPlanet() && !cell->_unitInfo && !world->GetBuildList(point).empty()) {
            found = point;
            return true;
        }
    return false;
}

// Opens a command menu as the player's tap would; false when the map offers none.
inline bool OpenCommandMenu(const std::string& menu) {
    using namespace QXPackage::Vorlane;
    auto user = UserData::Instance;
    auto* grid = CheckHexaGrid::Instance();
    GridMover* warden = GameController::_myWarden.empty() ? nullptr : GameController::_myWarden[0].get();
    if (!user || !grid || !warden) return false;
    auto home = user->GetPlanetData(user->GetGridInfo(warden->_currentGrid)->_planetID);
    Point cell;
    if (menu == "build") {
        if (!PlayerBuildCell(cell)) return false;
        grid->SelectGridNeed(cell);
    } else if (menu == "ship") {
        grid->SelectGridNeed(warden->_currentGrid);
    } else if (menu == "levelup") {
        if (!home) return false;
        GameState::_planetUp = home;
        QXPackage::FsmEntity::SendEvent("LEVELUP");
    } else if (menu == "tech") {
        QXPackage::FsmEntity::SendEvent("TECH");
    } else if (menu == "techcard") {
        QXPackage::FsmEntity::SendEvent("TECH");
        // The tree opens once the scene graph has moved on; the node's tap then opens the card.
        if (!StepUntil([] {
                auto* tree = MenuTech::Instance();
                return tree && tree->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
            }))
            return false;
        auto tech = Tech::GetTech(TechType::Rock_3);
        if (!tech) return false;
        MenuTech::Instance()->SelectTech(tech);
    } else if (menu == "starlink") {
        // A second ship to send, and a star link on a free cell of the home planet's territory.
        if (!home) return false;
        if (auto* world = MakeWorldHexa::Instance())
            world->MakeUnit(ShipType::Fighter, warden->_currentGrid, 0);
        // Taps wait while the new ship flies in.
        StepUntil([] {
            auto* c = GameController::Instance();
            return !c || !c->_isMoveShip();
        });
        if (!PlayerBuildCell(cell)) return false;
        user->GetGridInfo(cell)->_buildingType = BuildingType::StarLink;
        grid->SelectGridNeed(cell);
        // The list opens once the scene graph has moved on; then one ship is chosen on the map.
        if (!StepUntil([] { return ActiveState() == "selectShip"; })) return false;
        for (int i = 0; i < 30; ++i) engine::Runtime::Get().Frame(kDelta);
        if (auto game = user->GetPlayData())
            if (auto side = game->GetTeam(0))
                if (!side->_unitList.empty() && side->_unitList.back())
                    grid->SelectGridNeed(side->_unitList.back()->_currentGrid);
    } else {
        return false;
    }
    return true;
}

// Plays up to the picture; the device then holds it. False (with a log line) when
// the game never reaches the player's turn.
inline bool Run(const Options& o, engine::SoftwareDevice& device) {
    using QXPackage::FsmEntity;
    engine::Application::setHeadless(true);
    engine::Application::setUrlOpenerEnabled(false);
    engine::Application::SetScreen(device.width(), device.height(), engine::Application::dpi());
    engine::Renderer::SetDevice(o.drawEveryFrame ? &device : nullptr);
    engine::StartupHooks::Boot("Boot");
    // The world is built a few frames later, from the level the progress holds.
    if (o.stageLevel >= 0 && QXPackage::Vorlane::UserData::Instance)
        QXPackage::Vorlane::UserData::Instance->_recentStageIndex = o.stageLevel;

    bool ok = true;
    auto titleLive = [] {
        auto* page = QXPackage::MenuStartPage::Instance();
        return page && page->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
    };
    if (!StepUntil(titleLive)) {
        engine::Log::Error("StageShot: the title page never showed its start button");
        ok = false;
    } else {
        if (!o.titleShot.empty()) engine::Renderer::SetDevice(&device);
        for (int i = 0; i < 30; ++i) engine::Runtime::Get().Frame(kDelta);
        if (!o.titleShot.empty() && !engine::Screenshot::SavePng(device, o.titleShot)) ok = false;
        engine::Renderer::SetDevice(o.drawEveryFrame ? &device : nullptr);
        QXPackage::MenuStartPage::Instance()->OnButtonStart();
    }
    if (ok && !StepUntil([] { return ActiveState() == "MainMenu"; })) {
        engine::Log::Errorf("StageShot: the main menu never showed (state \"{}\")", ActiveState());
        ok = false;
    }
    // A picture of what the screen shows once it has settled.
    auto shoot = [&](const std::string& file) {
        if (file.empty()) return;
        engine::Renderer::SetDevice(&device);
        for (int i = 0; i < 40; ++i) engine::Runtime::Get().Frame(kDelta);
        if (!engine::Screenshot::SavePng(device, file)) ok = false;
        engine::Renderer::SetDevice(o.drawEveryFrame ? &device : nullptr);
    };
    if (ok) {
        using QXPackage::Vorlane::ModalAttendanceReward;
        auto popupLive = [] {
            auto* popup = ModalAttendanceReward::Instance();
            return popup && popup->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
        };
        for (int i = 0; i < 60 && !popupLive(); ++i) engine::Runtime::Get().Frame(kDelta);
        if (popupLive()) {
            shoot(o.attendanceShot);
            ModalAttendanceReward::Instance()->OnBackEvent();
        }
        shoot(o.menuShot);
        if (!o.shopShots.empty()) {
            using QXPackage::Vorlane::MenuShopTab;
            MenuShopTab::_State = 0;
            FsmEntity::SendEvent("SHOP");
            const char* pages[] = {"ships", "coins", "gems", "ads", "packages"};
            for (int tab = 0; tab < 5 && ok; ++tab) {
                if (tab > 0 && MenuShopTab::Instance()) MenuShopTab::Instance()->OnButtonTab(tab);
                if (!StepUntil([] {
                        auto* menu = MenuShopTab::Instance();
                        return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
                    })) {
                    engine::Log::Error("StageShot: the shop never showed");
                    ok = false;
                    break;
                }
                shoot(o.shopShots + "-" + pages[tab] + ".png");
            }
            FsmEntity::SendEvent("EXIT");
            ok = StepUntil([] { return ActiveState() == "MainMenu"; }) && ok;
        }
        if (!o.hangarShots.empty()) {
            FsmEntity::SendEvent("SHIP_MANAGE");
            QXPackage::Vorlane::MenuShipManageTab::_State = 0;
            if (StepUntil([] { return ActiveState() == "Assign"; })) shoot(o.hangarShots + "-assign.png");
            if (auto* tabs = QXPackage::Vorlane::MenuShipManageTab::Instance()) tabs->OnButtonTab(1);
            if (StepUntil([] { return ActiveState() == "Upgrade"; })) shoot(o.hangarShots + "-upgrade.png");
            if (auto* tabs = QXPackage::Vorlane::MenuShipManageTab::Instance()) tabs->OnButtonTab(0);
            QXPackage::Vorlane::MenuShipTypeAssign::_AssignShipType = ShipType::Fighter;
            if (StepUntil([] { return ActiveState() == "Assign"; })) FsmEntity::SendEvent("SELECT");
            if (StepUntil([] { return ActiveState() == "AssignType"; })) shoot(o.hangarShots + "-choice.png");
            FsmEntity::SendEvent("BACK");
            StepUntil([] { return ActiveState() == "Assign"; });
            FsmEntity::SendEvent("EXIT");
            ok = StepUntil([] { return ActiveState() == "MainMenu"; }) && ok;
        }
        if (!o.chapterShot.empty()) {
            using QXPackage::Vorlane::MenuCampaignSelect;
            FsmEntity::SendEvent("CAMPAIGN");
            if (StepUntil([] {
                    auto* menu = MenuCampaignSelect::Instance();
                    return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
                }))
                shoot(o.chapterShot);
            FsmEntity::SendEvent("EXIT");
            ok = StepUntil([] { return ActiveState() == "MainMenu"; }) && ok;
        }
        if (!o.optionsShot.empty() || !o.servicesShot.empty() || !o.inquiryShot.empty()) {
            auto live = [](auto* menu) {
                return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
            };
            FsmEntity::SendEvent("OPTION");
            if (StepUntil([&] { return live(QXPackage::Vorlane::MenuOption::Instance()); }))
                shoot(o.optionsShot);
            if (!o.servicesShot.empty()) {
                FsmEntity::SendEvent(0, "GPG");
                if (StepUntil([&] { return live(QXPackage::Vorlane::MenuGameServices::Instance()); }))
                    shoot(o.servicesShot);
                FsmEntity::SendEvent("BACK");
                ok = StepUntil([] { return ActiveState() == "Option"; }) && ok;
            }
            if (!o.inquiryShot.empty()) {
                FsmEntity::SendEvent("INQUIRY");
                if (StepUntil([&] { return live(QXPackage::Vorlane::MenuInquiry::Instance()); }))
                    shoot(o.inquiryShot);
                FsmEntity::SendEvent("BACK");
                ok = StepUntil([] { return ActiveState() == "Option"; }) && ok;
            }
            FsmEntity::SendEvent("EXIT");
            ok = StepUntil([] { return ActiveState() == "MainMenu"; }) && ok;
        }
    }
    if (ok && (!o.moduleEditorShot.empty() || !o.partsEditorShot.empty())) {
        // The editors as the hangar opens them: its edit graph pushed, then the tab's event.
        using namespace QXPackage::Vorlane;
        auto user = UserData::Instance;
        std::shared_ptr<UnitData> design;
        if (user)
            for (auto& [id, owned] : user->_spaceUnitAll)
                if (owned && owned->_type != ShipType::Warden && owned->_Model()) {
                    design = owned;
                    break;
                }
        if (!design) {
            engine::Log::Error("StageShot: the player has no design to edit");
            return false;
        }
        auto fit = [&](const char* id, int x, int y) {
            if (auto row = FindRow<ModuleModel>(id)) DropItemModule::InsertModule(*design, x, y, *row);
        };
        if (!o.moduleEditorShot.empty()) {
            MenuShipManageModule::_CurrentShip = design->_shipID;
            FsmEntity::PushFsmEntity("HangarEdit");
            for (int i = 0; i < 5; ++i) engine::Runtime::Get().Frame(kDelta);
            FsmEntity::SendEvent("MODULE");
            ok = StepUntil([] {
                     auto* menu = MenuShipModifyModule::Instance();
                     return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
                 }) &&
                 ok;
            fit("md_Energy_1", 0, 0);
            fit("md_Pow_1", 1, 0);
            fit("md_Hp_1", 2, 0);
            shoot(o.moduleEditorShot);
            if (auto* menu = MenuShipModifyModule::Instance()) menu->CallbackCancel();
            for (int i = 0; i < 30; ++i) engine::Runtime::Get().Frame(kDelta);
        }
        if (!o.partsEditorShot.empty()) {
            ShipCustomize::_CurrentShip = design->_shipID;
            FsmEntity::PushFsmEntity("HangarEdit");
            for (int i = 0; i < 5; ++i) engine::Runtime::Get().Frame(kDelta);
            FsmEntity::SendEvent("OUTFIT");
            ok = StepUntil([] { return ActiveState() == "Outfit"; }) && ok;
            for (const char* id : {"part_wing01", "part_head01"})
                if (auto part = ShipCustomize::AppendNewPart(id)) {
                    part->_pos = QXPackage::QXVector3(id[5] == 'w' ? 3 : 0, 0, id[5] == 'w' ? -2 : 8);
                    part->_mirrorX = id[5] == 'w';
                    ShipCustomize::_CurrentPartsUID = part->_uId;
                }
            if (ShipCustomize::_CurrentOutfit) ShipCustomize::_CurrentOutfit->PartsUpdate();
            FsmEntity::SendEvent("ADD");
            ok = StepUntil([] { return ActiveState() == "add"; }) && ok;
            shoot(o.partsEditorShot);
        }
        return ok;
    }
    if (ok) {
        using QXPackage::Vorlane::MenuStageSelect;
        engine::Random kept = engine::Random::Shared();
        auto user = QXPackage::Vorlane::UserData::Instance;
        int level = user ? user->_recentStageIndex : 0;
        FsmEntity::SendEvent("STAGE");
        auto stageLive = [] {
            auto* menu = MenuStageSelect::Instance();
            return menu && menu->_MenuLifeStep() == QXPackage::MenuLifeStep::Live;
        };
        if (!StepUntil(stageLive)) {
            engine::Log::Error("StageShot: the stage selection never showed");
            ok = false;
        } else {
            MenuStageSelect::Instance()->_selectIndex = level;
            MenuStageSelect::Instance()->UpdateUI();
            shoot(o.stageSelectShot);
            engine::Random::Shared() = kept;
            MenuStageSelect::Instance()->StartGame();
        }
    }
    if (ok && !StepUntil([] { return ActiveState() == "PlayerTurn"; })) {
        engine::Log::Errorf("StageShot: the player's turn never opened (state \"{}\")", ActiveState());
        ok = false;
    }
    for (int turn = 0; ok && turn < o.endTurns; ++turn) {
        FsmEntity::SendEvent("ENDTRUN");
        bool back = StepUntil([] { return ActiveState() != "PlayerTurn"; }) && StepUntil([] {
                        return ActiveState() == "PlayerTurn" || ActiveState() == "GameOver" ||
                               ActiveState() == "GameClear";
                    });
        if (!back || ActiveState() != "PlayerTurn") {
            engine::Log::Errorf("StageShot: turn {} did not come back to the player (state \"{}\")", turn + 1,
                                ActiveState());
            ok = false;
        }
    }
    if (ok && o.result) {
        // The turn limit is brought to the current turn, so that ending it ends the game.
        if (auto user = QXPackage::Vorlane::UserData::Instance)
            if (auto game = user->GetPlayData()) game->_maxTurn = game->_turn.Value();
        FsmEntity::SendEvent("ENDTRUN");
        if (!StepUntil([] { return ActiveState() == "StageResult" || ActiveState() == "StoryResult"; })) {
            engine::Log::Errorf("StageShot: the game did not end (state \"{}\")", ActiveState());
            ok = false;
        }
    }
    auto* camera = engine::Camera::main();
    auto* world = QXPackage::Vorlane::MakeWorldHexa::Instance();
    if (ok && o.result) {
        // The result screen is the picture.
    } else if (ok && o.select > 0) {
        // The tap on the ship's cell; the map camera then glides to it.
        auto* ship = PlayerShip(o.select);
        auto* grid = QXPackage::Vorlane::CheckHexaGrid::Instance();
        if (ship && grid) {
            grid->SelectGridNeed(ship->_currentGrid);
            engine::Log::Infof("StageShot: selected {}", ship->_currentGrid.ToString());
        } else {
            engine::Log::Errorf("StageShot: the player has no ship to select");
            ok = false;
        }
    } else if (camera && world) {
        // The picture shows the whole map.
        QXPackage::Vorlane::MapOverview::FrameCamera(*camera, *world);
    }
    if (o.reveal && world) RevealMap(*world);
    if (auto* menus = QXPackage::MenuManager::Instance()) {
        using QXPackage::Localization;
        if (auto* notice = menus->FindMenuFromActived<QXPackage::ModalNormal>("modalNewTurn"))
            menus->CloseMenu<QXPackage::ModalNormal>(notice->sceneObject());
        if (o.dialog == "review")
            if (auto* modal = menus->OpenMenu<QXPackage::ModalNormal>("modalNormal")) {
                QXPackage::ModalContents contents;
                contents.title = Localization::Get("review");
                contents.message = Localization::Get("review01") + "\n" + Localization::Get("review02");
                contents.yesCaption = Localization::Get("ok");
                contents.noCaption = Localization::Get("no");
                modal->Init(contents);
            }
    }
    if (ok && !o.menu.empty() && !OpenCommandMenu(o.menu)) {
        engine::Log::Errorf("StageShot: no \"{}\" menu to open", o.menu);
        ok = false;
    }
    engine::Renderer::SetDevice(&device);
    for (int i = 0; i < o.settle; ++i) engine::Runtime::Get().Frame(kDelta);
    return ok;
}

}  // namespace stageshot
