// Story dialogues and comic pages: a speaker without a name code shows an empty
// name and still types the line; "next" on the last page closes the dialogue
// and the queue opens the next story; a story whose flag is set is skipped, a
// story id that no template has is logged and skipped, and a story menu that
// closes any other way lets the queue go on. A comic shows its pages in turn,
// a skip moves on after the transition, and "NEXT" is sent once at the end.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/Flag.h"
#include "framework/Localization.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuStory.h"
#include "game/screens/battle/MenuStoryDlg.h"
#include "game/screens/battle/MenuToon.h"
#include "game/screens/battle/StoryManager.h"
#include "tests/framework/ui/MenuFixture.h"

namespace {

using namespace QXPackage;
using namespace QXPackage::Vorlane;

// A dialogue template: a hero with a name, a narrator without one, two pages.
std::string StoryTemplate(const std::string& name, const std::string& type = "QXPackage.Vorlane.MenuStory",
                          const std::string& extra = "") {
    // The JSON is glued together from raw string pieces, so `extra` lands right after the opening
    // brace of "fields" and must be empty or end with its own comma, as in the "storyOnce" call.
    // The "_charId" of a page is an index into "_char": 0 is the narrator with an empty name code,
    // 1 is the hero. Opening and closing take 0.1 s each, which the waiting times in the tests
    // rely on.
    return R"({"type": "engine.Template", "root": {"name": ")" + name + R"(", "components": [
  {"type": "engine.RectTransform"},
  {"type": ")" +
           type + R"(", "fields": {)" + extra + R"(
    "menuTarget": [{"mainTarget": "Window", "useLocalScale": true, "useRealTime": true, "openiningTime": 0.1, "closingTime": 0.1,
                    "_initState": {"scale": [1, 1, 1]}, "_openState": {"scale": [0.9, 0.9, 1]}, "_closeState": {"scale": [0.9, 0.9, 1]}}],
    "_char": [{"_nameCode": "", "_oChar": "Window/Narrator"}, {"_nameCode": "hero", "_oChar": "Window/Hero"}],
    "_story": [{"_charId": 0, "_dialogueCode": "line1"}, {"_charId": 1, "_dialogueCode": "line2"}],
    "_tName": "Window/Name", "_tDialogue": "Window/Line"}}],
  "children": [{"name": "Window", "components": [{"type": "engine.RectTransform"}], "children": [
    {"name": "Narrator", "components": [{"type": "engine.RectTransform"}]},
    {"name": "Hero", "components": [{"type": "engine.RectTransform"}]},
    {"name": "Name", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]},
    {"name": "Line", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]}]}]}})";
}

// Runs a StoryManager on a menu scene whose three stories are written as resources. The tests
// queue stories by id, let time pass with StepSeconds and then look for the live menu by the same
// name.
class StoryMenus : public ::testing::Test {
protected:
    // Static state is put in order first, then the flags, then the story resources, and the
    // StoryManager comes last, so it starts in a scene that is already awake.
    void SetUp() override {
        Localization::ResetState();
        // No text table is loaded, and the tests count on codes coming back as their own text:
        // "line1" is typed as "line1" and "hero" is shown as the name.
        Localization::localizationHasBeenSet = true;
        // This is a static, so a test that ended with an open dialogue would otherwise hand its
        // waiting state to the next one.
        StoryManager::_IsWaitStoryClose = false;
        user = std::make_shared<Vorlane::UserData>();
        // The flags are kept in this test's own user data, so a story seen in one test is unseen
        // in the next.
        Flag::Instance = std::make_shared<Flag>(user);
        scene.world.WriteResource("Menu/storyA.json", StoryTemplate("storyA"));
        scene.world.WriteResource("Menu/storyB.json", StoryTemplate("storyB"));
        scene.world.WriteResource("Menu/storyOnce.json",
                                  StoryTemplate("storyOnce", "QXPackage.Vorlane.MenuStoryDlg",
                                                R"("_closeAndSetFlag": true, "_flagName": "seenOnce",)"));
        scene.Wake();
        stories = engine::SceneObject::Create("stories")->AddComponent<StoryManager>();
    }
    // Flag::Instance shares ownership of the user data and outlives the fixture unless it is reset
    // here.
    void TearDown() override {
        Flag::Instance.reset();
        StoryManager::_IsWaitStoryClose = false;
    }
    engine::testing::Harness& h() { return scene.world.h; }
    // Searches the active menus, so the result is null both before a story opens and after it has
    // closed. Fetch it again after time has passed instead of keeping the old pointer.
    MenuStory* Live(const std::string& name) { return scene.manager->FindMenuFromActived<MenuStory>(name); }
    // A missing text component gives "(none)", which keeps it apart from a speaker whose name is
    // really empty.
    static std::string Text(engine::Ref<engine::Text>& t) { return t ? t->text : "(none)"; }
    int Sent(const std::string& event) {
        int n = 0;
        for (const auto& line : h().log.Lines())
            if (line.text.find("receive '" + event + "'") != std::string::npos) ++n;
        return n;
    }

    // Declared first and therefore destroyed last, after the user data. `stories` is a plain
    // pointer to a component that its scene object owns.
    fwtest::MenuScene scene;
    std::shared_ptr<Vorlane::UserData> user;
    StoryManager* stories = nullptr;
};

TEST_F(StoryMenus, ASpeakerWithoutANameStillTypesTheLine) {
    stories->OpenStory("storyA", "");
    // 0.7 s covers the 0.1 s opening plus the typing of the first line.
    h().StepSeconds(0.7f);
    MenuStory* story = Live("storyA");
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(StoryManager::_IsWaitStoryClose);
    EXPECT_EQ(Text(story->_tName), "");
    EXPECT_EQ(Text(story->_tDialogue), "line1") << "typed in within half a second";
    EXPECT_TRUE(story->_char[0]._oChar->activeSelf());
    EXPECT_FALSE(story->_char[1]._oChar->activeSelf());
    // The name and the visible character change within this call, so they are checked without a
    // further step. The second line's text is not checked here, as it still has to be typed.
    story->OnButtonNext();
    EXPECT_EQ(Text(story->_tName), MenuStory::NameText(story->_char[1]));
    EXPECT_EQ(Text(story->_tName), "<color=#FFFFFFFF>hero</color>") << "no colour set: white";
    EXPECT_FALSE(story->_char[0]._oChar->activeSelf());
    // The input holds a backslash and the letter n, four characters in all. LineText turns that
    // pair into one real line break, which leaves three.
    EXPECT_EQ(MenuStory::LineText("a\\nb"), "a\nb");
}

// Both stories are queued before any time passes, so the queue itself has to hold the second one
// back while the first is on screen.
TEST_F(StoryMenus, StoriesQueuedTogetherOpenOneAfterTheOther) {
    stories->OpenStory("storyA", "");
    stories->OpenStory("storyB", "");
    h().StepSeconds(0.3f);
    MenuStory* a = Live("storyA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Live("storyB"), nullptr);
    a->OnButtonNext();
    a->OnButtonNext();  // the last page closes the dialogue
    // The waiting state drops as soon as the last page is left, before the closing animation has
    // run. The next 0.3 s then hold the 0.1 s closing of A and the 0.1 s opening of B.
    EXPECT_FALSE(StoryManager::_IsWaitStoryClose);
    h().StepSeconds(0.3f);
    EXPECT_EQ(Live("storyA"), nullptr);
    ASSERT_NE(Live("storyB"), nullptr);
    // One back event ends the dialogue from its first page, although the template has two.
    Live("storyB")->OnBackEvent();
    h().StepSeconds(0.3f);
    EXPECT_FALSE(stories->_isRunQueue);
}

// The second argument of OpenStory names the flag that is looked up before opening, while the
// template's own "_flagName" is the one set on closing. Both are "seenOnce" here, so the first
// showing blocks the second.
TEST_F(StoryMenus, AFlaggedStoryIsSkippedAndAClosingDialogueSetsItsFlag) {
    stories->OpenStory("storyOnce", "seenOnce");
    h().StepSeconds(0.3f);
    MenuStory* once = Live("storyOnce");
    ASSERT_NE(once, nullptr);
    once->OnButtonNext();
    once->OnButtonNext();
    // Read before any time passes: the flag is set by the closing call, not at the end of the
    // animation.
    EXPECT_EQ(Flag::Instance->GetFlag("seenOnce"), 1);
    h().StepSeconds(0.3f);
    stories->OpenStory("storyOnce", "seenOnce");
    // A second story without a flag is queued behind the skipped one to prove that a skip moves
    // the queue on.
    stories->OpenStory("storyB", "");
    h().StepSeconds(0.3f);
    EXPECT_EQ(Live("storyOnce"), nullptr) << "its flag is set: skipped";
    EXPECT_NE(Live("storyB"), nullptr);
}

// The unknown id stands first, so A can open only if the queue gets past it, and B only if the
// queue also notices A's unusual end.
TEST_F(StoryMenus, AMissingStoryOrOneClosedAnotherWayNeverStopsTheQueue) {
    stories->OpenStory("noSuchStory", "");
    stories->OpenStory("storyA", "");
    stories->OpenStory("storyB", "");
    h().StepSeconds(0.3f);
    EXPECT_TRUE(h().log.Contains("StoryManager: no story menu 'noSuchStory' to open; it is skipped"));
    MenuStory* a = Live("storyA");
    ASSERT_NE(a, nullptr);
    scene.manager->CloseMenu<MenuStory>(a->sceneObject());  // not through the dialogue's own buttons
    h().StepSeconds(0.5f);
    EXPECT_NE(Live("storyB"), nullptr) << "the queue went on";
}

// Drives a MenuToon directly, without a menu manager: two pages of 2 s each and a transition of 1
// s. The results are read from the pages' active state and from the event lines in the log.
class ComicPages : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = engine::SceneObject::Create("toon");
        // The object stays inactive until pages, durations and transition are set, so that the
        // comic begins with complete data.
        root->SetActive(false);
        toon = root->AddComponent<MenuToon>();
        for (int i = 0; i < 2; ++i)
            toon->_page.objList.push_back(
                engine::SceneObject::Create("page" + std::to_string(i), root->transform()));
        // One duration per page, in the order of objList.
        toon->_pageDuration = {2.0f, 2.0f};
        toon->_transitionTime = 1.0f;
        toon->_oTransition = engine::SceneObject::Create("transition", root->transform());
        root->SetActive(true);
    }
    // Gives the index of the first active page, or -1 while none is shown.
    int Shown() {
        for (size_t i = 0; i < toon->_page.objList.size(); ++i)
            if (toon->_page.objList[i]->activeSelf()) return int(i);
        return -1;
    }
    // Counts the log lines instead of looking for one, so that a second "NEXT" would show up as 2.
    int Nexts() {
        int n = 0;
        for (const auto& line : world.h.log.Lines())
            if (line.text.find("receive 'NEXT'") != std::string::npos) ++n;
        return n;
    }
    fwtest::FrameworkWorld world;
    MenuToon* toon = nullptr;
};

// The page changes part way through the 1 s transition: it is not there after 0.2 s but is after
// 0.7 s. The skip at 0.7 s starts another transition, so page 0 still stands at 0.9 s and page 1
// is up at 1.4 s. Its 2 s have run out by 3.9 s, when "NEXT" is expected.
TEST_F(ComicPages, PagesFollowEachOtherAndTheEndSendsNextOnce) {
    world.h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), -1) << "nothing during the first transition";
    world.h.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), 0);
    toon->OnButtonSkipPage();
    world.h.StepSeconds(0.2f);
    EXPECT_EQ(Shown(), 0) << "the transition runs before the next page";
    world.h.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Nexts(), 0);
    world.h.StepSeconds(2.5f);
    EXPECT_EQ(Nexts(), 1);
    // 3 s is as long as one more transition and page together, so a comic that started over or
    // repeated its end would be noticed.
    world.h.StepSeconds(3.0f);
    EXPECT_EQ(Nexts(), 1) << "sent once";
}

TEST_F(ComicPages, AComicHiddenEarlySendsNothingMore) {
    world.h.StepSeconds(1.0f);
    toon->sceneObject()->SetActive(false);
    // Two pages with their transitions take at most 2 x (1 + 2) = 6 s, so a comic still running
    // while hidden would have reached its end by now.
    world.h.StepSeconds(6.0f);
    EXPECT_EQ(Nexts(), 0);
}

}  // namespace
