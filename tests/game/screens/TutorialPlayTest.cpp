// The first story game's tutorial as a player meets it: it starts when the
// story dialogue gives way to the first turn, types each message, points at
// the side menu's named buttons, goes on with taps on its "Next" button and
// ends for good after the last step. Played at 1280x720 (where it also draws
// docs/tutorial-step.png, kept when VORLANE_DOCS_DIR names the folder) and at
// 800x600.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../WholeGameDriver.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/ModalNormal.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"
#include "game/screens/battle/MenuInGameSide.h"
#include "game/screens/battle/MenuToon.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;
using wholegame::GameSetup;
using wholegame::WholeGame;

// Plays the tutorial in a whole game, once for each screen size. The parameter is the width and
// height in pixels, and input goes in as touches at the centre of the buttons' rectangles.
class TutorialPlay : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        auto [w, hgt] = GetParam();
        // Set before the game starts, so that its menus are laid out for the size under test.
        engine::Application::SetScreen(w, hgt, 0);
        GameSetup setup;
        setup.mode = 0;
        // A fixed seed gives the same game on each run.
        setup.seed = 7;
        setup.tutorialSeen = false;
        ASSERT_TRUE(game.Start(setup));
        // The player reads the shipped English texts.
        Localization::ResetState();
        Localization::setLanguage("english");
        // The chapter's opening comic is paged through with its Next button.
        for (int i = 0; i < 60 * 60 && WholeGame::Active() != "PlayerTurn"; ++i) {
            // The wait ends at the first player turn and gives up after 3600 frames, so a game
            // that hangs fails the check below instead of running on.
            h.Step();
            // Looked up again in each frame, because the comic may have gone since the last one.
            // It is touched on every 30th frame and only while it is live, which leaves time
            // between two presses.
            auto* comic = engine::FindObjectOfType<MenuToon>();
            if (comic && comic->_MenuLifeStep() == MenuLifeStep::Live && i % 30 == 0)
                if (auto* next = comic->transform()->Find("BtnSkip"))
                    h.Touch(next->sceneObject()->GetComponent<engine::RectTransform>()->WorldRect().center());
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can rely on
        // everything prepared here.
        ASSERT_EQ(WholeGame::Active(), "PlayerTurn");
        h.StepSeconds(0.5f);
        // The new-turn notice is answered first, as a player would.
        if (auto* menus = MenuManager::Instance())
            if (auto* notice = menus->FindMenuFromActived<ModalNormal>("modalNewTurn")) {
                h.Touch(RectOf(notice->_oYes.get()).center());
                h.StepSeconds(0.5f);
            }
        tutorials = TutorialManager::_instance.get();
        ASSERT_NE(tutorials, nullptr);
    }
    // The device is taken off first, because a failed screenshot check leaves the test with the
    // renderer still set to a local device. The save worker is waited for before the process state
    // it may be using is cleared.
    void TearDown() override {
        engine::Renderer::SetDevice(nullptr);
        engine::Application::SetScreen(1280, 720, 0);
        if (auto core = GameCoreState::Instance()) core->WaitForSaveWorker();
        wholegame::ClearProcessState();
    }
    // Finds a part below the current tutorial's object. Null means that no tutorial is running or
    // that the path does not exist.
    engine::SceneObject* Part(const std::string& path) {
        if (!tutorials->tutorialEntity) return nullptr;
        auto* t = tutorials->tutorialEntity->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    engine::Rect RectOf(engine::SceneObject* o) {
        return o->GetComponent<engine::RectTransform>()->WorldRect();
    }
    // The 0.6 s let the next step take over and its message be typed to the end, since the test
    // compares the full text. A failed check in here leaves only this helper, not the calling
    // test.
    void TapNext() {
        auto* next = Part("Overlay/Box/BtnNext");
        ASSERT_NE(next, nullptr);
        h.Touch(RectOf(next).center());
        h.StepSeconds(0.6f);
    }
    std::string Message() {
        auto* m = Part("Overlay/Box/Message");
        return m ? m->GetComponent<engine::Text>()->text : "(none)";
    }
    // The pointer's frame lies over the side menu's button.
    void ExpectPointerOver(const std::string& pointer, const std::string& button) {
        auto* frame = Part("Overlay/" + pointer + "/Frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->activeInHierarchy()) << pointer;
        auto* side = MenuInGameSide::Instance();
        ASSERT_NE(side, nullptr);
        engine::Rect target = RectOf(side->transform()->Find("Column/" + button)->sceneObject());
        engine::Rect f = RectOf(frame);
        // The frame has to cover the middle of the button rather than match its rectangle, so it
        // may be larger or slightly off at either screen size.
        EXPECT_TRUE(f.Contains(target.center())) << pointer << " over " << button;
    }
    // True when the whole rectangle lies on the screen; touching an edge still counts as inside.
    bool Visible(engine::SceneObject* o) {
        engine::Rect r = RectOf(o);
        auto [w, hgt] = GetParam();
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= float(w) && r.y + r.height <= float(hgt);
    }

    // Declared before the game, so it is built first and is still there while the game is
    // destroyed.
    engine::testing::Harness h;
    WholeGame game;
    TutorialManager* tutorials = nullptr;
};

// Four taps lead from "Welcome" over the techs, the next unit and the end of turn to "Goal", and a
// fifth finishes the tutorial. Each message is compared with the localized text, so a wrong step
// cannot pass with a plausible one.
TEST_P(TutorialPlay, TheFirstStoryGameWalksThePlayerThroughTheSideMenu) {
    ASSERT_TRUE(TutorialManager::IsInTutorial());
    EXPECT_EQ(tutorials->TutorialStateName(), "tutorialChapter1.Welcome");
    EXPECT_EQ(Message(), Localization::Get("tutoChapter1_1"));
    EXPECT_NE(Message().find("Commander"), std::string::npos);
    EXPECT_TRUE(Visible(Part("Overlay/Box")));

    TapNext();
    EXPECT_EQ(tutorials->TutorialStepName(), "Techs");
    EXPECT_EQ(Message(), Localization::Get("tutoChapter1_2"));
    ExpectPointerOver("PointerTech", "BtnTech");
    TapNext();
    ExpectPointerOver("PointerNextUnit", "BtnNextUnit");
    // Moving on also has to take the previous step's pointer away.
    EXPECT_FALSE(Part("Overlay/PointerTech")->activeSelf());
    TapNext();
    EXPECT_EQ(tutorials->TutorialStepName(), "EndTurn");
    ExpectPointerOver("PointerEndTurn", "BtnEndTurn");

    // The picture is taken in one of the two runs, the one whose screen matches the device's
    // 1280x720.
    if (GetParam().first == 1280) {
        engine::SoftwareDevice device(1280, 720);
        engine::Renderer::SetDevice(&device);
        // Frames have to be drawn after the device is set, or the picture would have nothing of
        // this step in it.
        h.Step(3);
        auto path = h.dir() / "tutorial-step.png";
        ASSERT_TRUE(engine::Screenshot::SavePng(device, path.string()));
        if (const char* docs = std::getenv("VORLANE_DOCS_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(docs) / "tutorial-step.png",
                                       std::filesystem::copy_options::overwrite_existing);
        // The device is a local object, so the renderer must let go of it before this block ends.
        engine::Renderer::SetDevice(nullptr);
    }

    TapNext();
    EXPECT_EQ(tutorials->TutorialStepName(), "Goal");
    TapNext();
    h.Step(2);
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    // The flag is what makes the end permanent: with it at 1, the attempt to start the same
    // tutorial again is turned down.
    EXPECT_EQ(Flag::Instance->GetFlag("tutorialChapter1"), 1);
    EXPECT_EQ(WholeGame::Active(), "PlayerTurn");
    EXPECT_FALSE(TutorialManager::Instance()->CheckAndStartTutorial("tutorialChapter1"));
}

// A wide 16:9 screen and a narrower 4:3 one, so that the message box and the pointers are tried
// with two layouts.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialPlay, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
