// The front screens' looks: each action applies its render setting from the
// tuning asset (ambient colour, sky through the registry, fog, the tagged main
// light), and a setting captured from the scene gives the same values back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Addressables.h"
#include "framework/AddressableManager.h"
#include "framework/FrameworkWorld.h"
#include "framework/ui/RenderSettingGrab.h"
#include "game/data/PrefGame.h"
#include "game/world/GameController.h"
#include "game/world/RegistSkyBox.h"

namespace gametest {
namespace {

using namespace QXPackage;
using QXPackage::Vorlane::GameController;
using QXPackage::Vorlane::PrefGame;
using QXPackage::Vorlane::RegistSkyBox;

// Puts a test's tuning asset in place and takes it away again.
struct TuningSwap : PrefGame {
    static void Set(std::shared_ptr<PrefGame> p) { SetInstance(std::move(p)); }
};

// Derives every value from red, so a value can be traced to its screen. Red 0.4 gives ambient red
// 0.4, fog blue 0.4, fog density 0.04, a light colour of (0.4, 0.4, 0) and intensity 1.4.
std::shared_ptr<RenderSettingGrab> Look(float red, const char* sky) {
    auto s = std::make_shared<RenderSettingGrab>();
    s->_ambientSkyColor = {red, 0.1f, 0.1f, 1};
    s->_refSkyBox.guid = sky;
    s->_fog = true;
    s->_fogColor = {0, 0, red, 1};
    s->_fogDensity = red / 10;
    s->_useMainLight = true;
    s->_mainLightColor = {red, red, 0, 1};
    s->_mainLightIntensity = 1 + red;
    return s;
}

// Swaps in a tuning asset with four distinct looks and sets up one light tagged "MainLight", then
// calls the static GameController actions directly. No test steps the world after an action, so a
// requested sky is still in progress when it is checked.
class RenderSettingActions : public ::testing::Test {
protected:
    RenderSettingActions() {
        engine::Addressables::ResetState();
        engine::RenderSettings::Reset();
        RegistSkyBox::ResetState();
        AddressableManager::Init();
        // Must be read before Set replaces the instance; the destructor puts it back so that later
        // tests see the asset they would have had.
        saved = PrefGame::Instance();
        auto pref = std::make_shared<PrefGame>();
        pref->_mainUIRenderSetting = Look(0.2f, "g-main");
        pref->_shopUIRenderSetting = Look(0.4f, "g-shop");
        pref->_campaignUIRenderSetting = Look(0.6f, "g-chapter");
        pref->_stageUIRenderSetting = Look(0.8f, "g-stage");
        TuningSwap::Set(pref);
        auto* sun = engine::SceneObject::Create("Sun");
        // The actions find the light by this tag, not by its type or name; the tests take the tag
        // away to make the light unreachable.
        sun->setTag("MainLight");
        light = sun->AddComponent<engine::Light>();
        world.h.Step();
    }
    ~RenderSettingActions() override {
        TuningSwap::Set(saved);
        RegistSkyBox::ResetState();
        engine::RenderSettings::Reset();
        engine::Addressables::ResetState();
    }

    fwtest::FrameworkWorld world;
    std::shared_ptr<PrefGame> saved;
    // Not owned here: the component belongs to the Sun object.
    engine::Light* light = nullptr;
};

TEST_F(RenderSettingActions, EachScreenAppliesItsOwnLook) {
    struct Case {
        void (*action)();
        float red;
        const char* sky;
    } cases[] = {
        {&GameController::SetRenderSettingMainUI, 0.2f, "g-main"},
        {&GameController::SetRenderSettingShopUI, 0.4f, "g-shop"},
        {&GameController::SetRenderSettingCampaignUI, 0.6f, "g-chapter"},
        {&GameController::SetRenderSettingStageUI, 0.8f, "g-stage"},
    };
    // The looks are applied one after another with no reset between them, so each action has to
    // overwrite what the one before it set. The four red values differ, which makes a leftover
    // value fail the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sky);
        c.action();
        EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, c.red);
        EXPECT_TRUE(engine::RenderSettings::fog);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogColor.b, c.red);
        EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, c.red / 10);
        EXPECT_FLOAT_EQ(light->color.r, c.red);
        EXPECT_FLOAT_EQ(light->intensity, 1 + c.red);
        // Checks loadedSky rather than currentSky because the request was only just made. The
        // assertion also guards the dereference on the next line.
        ASSERT_TRUE(RegistSkyBox::loadedSky());
        EXPECT_EQ(RegistSkyBox::loadedSky()->guid, c.sky);
    }
}

TEST_F(RenderSettingActions, WithoutATaggedLightOnlyTheSceneWideValuesChange) {
    light->sceneObject()->setTag("Untagged");
    // White serves as a marker: the shop look would write (0.4, 0.4, 0), so a light that is still
    // white was not touched.
    light->color = engine::Color::White();
    GameController::SetRenderSettingShopUI();
    EXPECT_EQ(light->color, engine::Color::White());
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.4f);
}

TEST_F(RenderSettingActions, GrabbedSettingsGiveTheSceneBack) {
    GameController::SetRenderSettingCampaignUI();
    RenderSettingGrab grabbed;
    grabbed.GrabRenderSetting();
    EXPECT_EQ(grabbed._ambientSkyColor, engine::RenderSettings::ambientLight);
    EXPECT_TRUE(grabbed._useMainLight);
    // The campaign look has red 0.6, and Look sets the intensity to 1 + red, hence 1.6.
    EXPECT_FLOAT_EQ(grabbed._mainLightIntensity, 1.6f);
    light->sceneObject()->setTag("Untagged");
    // Grabs into the same object again, where _useMainLight is already true. The grab must
    // actively set it to false when no tagged light is found, not merely leave it alone.
    grabbed.GrabRenderSetting();
    EXPECT_FALSE(grabbed._useMainLight);
}

TEST_F(RenderSettingActions, ASettingWithoutASkyKeepsTheCurrentOne) {
    GameController::SetRenderSettingMainUI();
    // Edits the installed asset itself, so the next action sees a shop look with an empty sky
    // guid.
    PrefGame::Instance()->_shopUIRenderSetting->_refSkyBox.guid.clear();
    GameController::SetRenderSettingShopUI();
    ASSERT_TRUE(RegistSkyBox::loadedSky());
    // The empty guid makes no request, so the main screen's sky stays the pending one, while the
    // other shop values, such as ambient red 0.4, still apply.
    EXPECT_EQ(RegistSkyBox::loadedSky()->guid, "g-main");
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.4f);
}

TEST_F(RenderSettingActions, AMissingSettingIsLoggedAndChangesNothing) {
    // Leaves a null pointer in place of the look; the action has to notice it before reading any
    // value.
    PrefGame::Instance()->_stageUIRenderSetting.reset();
    // A known start value that differs from the stage look's ambient colour, so any write would be
    // seen.
    engine::RenderSettings::ambientLight = engine::Color::Black();
    GameController::SetRenderSettingStageUI();
    EXPECT_EQ(engine::RenderSettings::ambientLight, engine::Color::Black());
    EXPECT_TRUE(world.h.log.Contains("no stage selection render setting"));
}

}  // namespace
}  // namespace gametest
