// The title page: the start button hidden until the page goes live (game
// time, so a stopped clock keeps it hidden), the consent notice for "GB" but
// not for "us", "" or a failed query, never asked once agreed, the button shown
// in every case, and the loading bar that only moves forward, one press only.
#include <gtest/gtest.h>

#include "../FrameworkWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "framework/ui/MenuStartPage.h"

namespace {

using QXPackage::MenuLifeStep;
using QXPackage::MenuStartPage;

// Builds a title page by hand, runs it through simulated frames and checks which of its child
// objects are showing. Page() puts the parts together under an inactive root and activates it
// last, so the page wakes with its references and wait time in place. Each call overwrites page,
// start, loading and gdpr, which then refer to the newest page. The network country, the stored
// consent and the time scale live outside the fixture, so SetUp and TearDown put them back around
// each test.
class StartPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene that Page() names as loadingSceneName; the press test loads it and waits for
        // it to become active.
        world.WriteResource("Scenes/Lobby.json", R"({"type": "engine.Scene", "objects": []})");
        engine::Prefs::DeleteKey(MenuStartPage::ConsentPrefKey);
    }
    void TearDown() override {
        engine::AndroidBridge::ResetState();
        engine::Time::setTimeScale(1);
    }
    MenuStartPage* Page(float wait = 1.5f) {
        auto* root = engine::SceneObject::Create("TitlePage");
        // Kept inactive until every field is set, because openOnEnable makes the page start on
        // activation.
        root->SetActive(false);
        page = root->AddComponent<MenuStartPage>();
        start = engine::SceneObject::Create("Start", root->transform());
        loading = engine::SceneObject::Create("Loading", root->transform());
        gdpr = engine::SceneObject::Create("GDPR", root->transform());
        // Start and Loading are left active here, so when a test finds them hidden the page has
        // done it. The notice starts hidden for the opposite reason: if it is showing, the page
        // opened it.
        gdpr->SetActive(false);
        page->startBtnObject = start;
        page->loadingObject = loading;
        page->_menuGDPR = gdpr;
        page->progressImage = loading->AddComponent<engine::Image>();
        page->loadingSceneName = "Lobby";
        page->waitTimeForLive = wait;
        page->openOnEnable = true;
        root->SetActive(true);
        return page;
    }

    fwtest::FrameworkWorld world;
    engine::testing::Harness& h = world.h;
    MenuStartPage* page = nullptr;
    engine::SceneObject *start = nullptr, *loading = nullptr, *gdpr = nullptr;
};

TEST_F(StartPage, ConsentIsAskedWhereTheNetworkRequiresItAndTheButtonAlwaysShows) {
    struct Case {
        // An empty optional scripts a query that fails, which differs from a query that succeeds
        // with an empty code.
        std::optional<std::string> country;
        int stored;
        bool asks;
        bool queried;
    } cases[] = {
        {"GB", 0, true, true},          {"us", 0, false, true},  {"", 0, false, true},
        {std::nullopt, 0, false, true}, {"GB", 1, false, false},
    };
    for (auto& c : cases) {
        engine::AndroidBridge::SetNetworkCountry(c.country);
        engine::Prefs::SetInt(MenuStartPage::ConsentPrefKey, c.stored);
        // Without this, the country line logged for the first row would still be found in the last
        // row, which expects no query.
        h.log.Clear();
        Page(0.2f);
        EXPECT_FALSE(start->activeSelf());
        EXPECT_FALSE(loading->activeSelf());
        h.StepSeconds(0.3f);
        EXPECT_EQ(page->_MenuLifeStep(), MenuLifeStep::Live);
        EXPECT_TRUE(start->activeSelf()) << c.country.value_or("(failed)");
        EXPECT_EQ(gdpr->activeSelf(), c.asks) << c.country.value_or("(failed)");
        EXPECT_EQ(h.log.Contains("디바이스 국가 코드"), c.queried) << c.country.value_or("(failed)");
        // Removed at once, so two title pages are never alive together.
        engine::DestroyImmediate(page->sceneObject());
    }
}

TEST_F(StartPage, AStoppedClockKeepsTheStartButtonHidden) {
    engine::Time::setTimeScale(0);
    Page(1.5f);
    // Twice the 1.5 s wait, yet none of it counts at scale 0. The 1.6 s stepped after the clock
    // restarts must cover the whole wait.
    h.StepSeconds(3);
    EXPECT_FALSE(start->activeSelf());
    engine::Time::setTimeScale(1);
    h.StepSeconds(1.6f);
    EXPECT_TRUE(start->activeSelf());
}

TEST_F(StartPage, TheLoadingBarOnlyMovesForwardAndASecondPressIsIgnored) {
    engine::AndroidBridge::SetNetworkCountry("us");
    Page(0);
    h.Step(2);
    ASSERT_TRUE(start->activeSelf());
    engine::DontDestroyOnLoad(page->sceneObject());  // to watch the bar through the load
    int loads = 0;
    int listener = engine::SceneManager::OnSceneLoaded([&loads](engine::Scene* s, engine::LoadSceneMode) {
        if (s->name() == "Lobby") ++loads;
    });
    page->OnButtonStart();
    page->OnButtonStart();
    EXPECT_FALSE(start->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    std::vector<float> fills;
    for (int i = 0; i < 10; ++i) {
        // Sampled before stepping, so the first value is the bar right after the press and the
        // tenth is taken nine frames later.
        fills.push_back(page->progressImage->fillAmount);
        h.Step();
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lobby");
    EXPECT_EQ(fills.front(), 0);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]) << i;
    EXPECT_GT(fills.back(), 0) << ::testing::PrintToString(fills);
    EXPECT_LE(fills.back(), 1.0f);
    EXPECT_EQ(loads, 1);
    // The listener holds a reference to the local counter, so it must go before the test returns.
    // Only EXPECT checks stand after its registration, so no early return can skip this line.
    engine::SceneManager::RemoveListener(listener);
}

}  // namespace
