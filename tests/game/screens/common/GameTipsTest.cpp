// The map's tip dialogues as the game scene carries them: each opens by name,
// shows its pages in turn through its own Next button, pauses the game while on
// screen, and closes with "bTipClose" when the opener asked for the close button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/Localization.h"
#include "framework/PauseGame.h"
#include "framework/ui/MenuFixture.h"
#include "framework/ui/OnButtonOpenTip.h"
#include "framework/ui/UITipDialogue.h"
#include "framework/ui/UITipManager.h"

namespace {

using namespace QXPackage;

// Keeps the flags in memory. The array is returned by reference, so what Flag writes stays in this
// store until the test ends.
struct Store : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

class GameTips : public ::testing::Test {
protected:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so failures are noted with
    // EXPECT and each test begins by checking `tips`. The texts are loaded before the tips are
    // created, and the step at the end gives the new objects their first frame.
    GameTips() {
        Flag::Instance = std::make_shared<Flag>(std::make_shared<Store>());
        PauseGame::pauseDepth = 0;
        auto text = engine::Resources::LoadText("Local/Localize");
        EXPECT_TRUE(text && Localization::LoadCSV(*text));
        s.Wake();
        auto* templ = engine::Resources::LoadTemplate("Object/UI/GameTips");
        EXPECT_TRUE(templ);
        if (templ) tips = engine::Instantiate(templ);
        s.world.h.Step();
    }
    // The flag store, the waiting state and the pause depth are statics, so a tip left open by a
    // failed test would otherwise reach the next one.
    ~GameTips() override {
        Flag::Instance.reset();
        UITipManager::_IsWaitTipClose = false;
        PauseGame::pauseDepth = 0;
    }

    // Needs `tips` to exist; a path that leads nowhere gives null.
    engine::SceneObject* Find(const std::string& path) const {
        auto* t = tips->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    void Click(const std::string& path) {
        auto* o = Find(path);
        ASSERT_TRUE(o) << path;
        // Invokes the button's handler directly instead of touching the screen, then runs one
        // frame so that the change takes effect.
        o->GetComponent<engine::Button>()->onClick.Invoke();
        s.world.h.Step();
    }
    // Collects the texts of the window's children whose names begin with "Page" and that are
    // really on screen. A page inside a hidden tip does not count, because the whole chain of
    // parents must be active.
    std::vector<std::string> ShownPages(const std::string& tip) const {
        std::vector<std::string> out;
        for (auto* t : Find(tip + "/Window")->transform()->children())
            if (t->sceneObject()->name().starts_with("Page") && t->sceneObject()->activeInHierarchy())
                out.push_back(t->sceneObject()->GetComponent<engine::Text>()->text);
        return out;
    }

    fwtest::MenuScene s;
    engine::SceneObject* tips = nullptr;
};

TEST_F(GameTips, EachTipPagesThroughItsTextsAndPausesWhileShown) {
    ASSERT_TRUE(tips);
    // The keys stand in page order, and their number is the number of clicks: three for "tipMap",
    // where the third click closes it, and four for "tipTerrain".
    const struct {
        const char* tip;
        std::vector<const char*> keys;
    } cases[] = {
        {"tipMap", {"tipMapSelect", "tipMapBuild", "tipMapCapture"}},
        {"tipTerrain", {"tipGas", "tipAsteroid", "tipIce", "tipBlackHole"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.tip);
        UITipManager::OpenTip(c.tip);
        s.world.h.Step();
        ASSERT_TRUE(Find(c.tip)->activeSelf());
        EXPECT_GT(PauseGame::pauseDepth, 0);
        EXPECT_FALSE(Find(std::string(c.tip) + "/bTipClose")->activeSelf())
            << "opened by name: no close button";
        for (size_t page = 0; page < c.keys.size(); ++page) {
            auto shown = ShownPages(c.tip);
            ASSERT_EQ(shown.size(), 1u) << "page " << page;
            EXPECT_EQ(shown[0], Localization::Get(c.keys[page]));
            // Without this check, a key whose text is empty would match an equally empty page.
            EXPECT_FALSE(shown[0].empty());
            Click(std::string(c.tip) + "/Window/bNext");
        }
        EXPECT_FALSE(Find(c.tip)->activeSelf()) << "paging past the last page closes it";
        // Back at 0, so the pause was released as often as it was taken, and the second tip starts
        // from a clean count.
        EXPECT_EQ(PauseGame::pauseDepth, 0);
    }
}

TEST_F(GameTips, TheCloseButtonShowsForAHelpButtonAndDropsTheRestOfItsGroup) {
    ASSERT_TRUE(tips);
    auto* help = engine::SceneObject::Create("bHelp")->AddComponent<OnButtonOpenTip>();
    // One press asks for both tips, and they are shown in this order.
    help->_tipName = {"tipMap", "tipTerrain"};
    help->ButtonAct();
    s.world.h.Step();
    ASSERT_TRUE(Find("tipMap")->activeSelf());
    ASSERT_TRUE(Find("tipMap/bTipClose")->activeSelf());
    Click("tipMap/bTipClose");
    // One more frame gives the second tip its chance to open, so its absence shows that it was
    // dropped and not merely late.
    s.world.h.Step();
    EXPECT_FALSE(Find("tipMap")->activeSelf());
    EXPECT_FALSE(Find("tipTerrain")->activeSelf()) << "the second tip was of the same press";
    EXPECT_EQ(PauseGame::pauseDepth, 0);
    EXPECT_FALSE(s.world.h.log.HasErrors());
}

}  // namespace
