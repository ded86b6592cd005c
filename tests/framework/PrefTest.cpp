/*
 * Exercises how settings objects are loaded, registered and read. Pref<>::OnLoad builds them from
 * resource files, and PrefQXPackage keeps one static instance chosen by priority, which applies
 * logging and render size when it registers. That instance and the engine's screen, log and stored
 * preferences are shared between steps, so the tests reset the instance and set the screen
 * themselves. The rest covers looking up cost sprites by kind, mapping the device language to a
 * column name, and the load, save and reset cycle of PrefSample.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/services/Prefs.h"
#include "framework/Pref.h"
#include "framework/PrefQXPackage.h"
#include "framework/PrefSample.h"

namespace fwtest {

using QXPackage::CostType;
using QXPackage::Pref;
using QXPackage::PrefQXPackage;

// Global because OnLoad creates the objects itself, so a test has no instance to hand a log to
// beforehand.
std::vector<std::string> g_prefSteps;

// Logs the order of the loading calls. Init runs the base version first, so an entry is written
// after the base has done its part; saving and resetting are left empty because the order test
// does not need them.
template <class Self>
class StepPref : public Pref<Self> {
public:
    void Init() override {
        Pref<Self>::Init();
        g_prefSteps.push_back("init " + this->name());
    }
    void OnInitEnd() override { g_prefSteps.push_back("end " + this->name()); }
    void LoadPref() override { g_prefSteps.push_back("load " + this->name()); }
    void SavePref() override {}
    void ResetPref() override {}
};
class PrefA : public StepPref<PrefA> {
public:
    // Must equal the "type" string in the JSON the test writes, or the asset would not resolve to
    // this class.
    static constexpr std::string_view ClassName = "FwTest.PrefA";
};
class PrefB : public StepPref<PrefB> {
public:
    static constexpr std::string_view ClassName = "FwTest.PrefB";
};
ENGINE_REFLECT(PrefA) {
    type.BaseType<Pref<>>();
}
ENGINE_REFLECT(PrefB) {
    type.BaseType<Pref<>>();
}

// Gives the tests a way to forget the registered framework settings.
struct PrefQXPackageReset : PrefQXPackage {
    // With no instance held, the next Init registers whatever its priority, even 0.
    static void Reset() { SetInstance(nullptr); }
};

class PrefWorld : public ::testing::Test {
protected:
    void SetUp() override { PrefQXPackageReset::Reset(); }
    void TearDown() override { PrefQXPackageReset::Reset(); }
    // A cap of {0, 0} leaves the forced resolution off; any other value turns it on. The object is
    // not registered until the caller runs Init.
    static std::shared_ptr<PrefQXPackage> Settings(int priority, bool debug = true, glm::vec2 cap = {0, 0}) {
        auto p = std::make_shared<PrefQXPackage>();
        p->priority = priority;
        p->debugEnable = debug;
        p->forcedResolutionSize = cap != glm::vec2(0, 0);
        p->resolutionSize = cap;
        return p;
    }
    FrameworkWorld world;
};

TEST_F(PrefWorld, EverySettingsAssetIsRegisteredBeforeAnyInitEnd) {
    g_prefSteps.clear();
    world.WriteResource("Pref/a.json", R"({"type": "FwTest.PrefA", "name": "A"})");
    world.WriteResource("Pref/b.json", R"({"type": "FwTest.PrefB", "name": "B"})");
    Pref<>::OnLoad();
    // Load and init run as a pair for one asset before the next begins, while the end calls wait
    // for both. An OnInitEnd may therefore look up another settings object, which an Init may not
    // count on.
    EXPECT_EQ(g_prefSteps,
              (std::vector<std::string>{"load A", "init A", "load B", "init B", "end A", "end B"}));
    ASSERT_TRUE(PrefA::Instance());
    EXPECT_EQ(PrefA::Instance()->name(), "A");
}

TEST_F(PrefWorld, TheHigherPriorityWinsInEitherOrder) {
    // Starts larger than both caps, so the render width shows whose settings were applied: 1280
    // for low, 960 for high.
    engine::Application::SetScreen(1920, 1080, 160);
    engine::Application::SetResolution(1920, 1080);
    // 1 then 2: each applies its own settings when it registers, the second last.
    auto low = Settings(1, false, {1280, 720});
    auto high = Settings(2, true, {960, 540});
    low->Init();
    EXPECT_FALSE(engine::Log::Enabled());
    EXPECT_EQ(engine::Application::renderWidth(), 1280);
    high->Init();
    EXPECT_EQ(PrefQXPackage::Instance(), high);
    EXPECT_TRUE(engine::Log::Enabled());
    EXPECT_EQ(engine::Application::renderWidth(), 960);

    // 2 then 1: the second one applies nothing.
    PrefQXPackageReset::Reset();
    // Back to full size, so the 960 below has to come from this round's high->Init() and not from
    // the previous block.
    engine::Application::SetResolution(1920, 1080);
    high->Init();
    low->Init();
    EXPECT_EQ(PrefQXPackage::Instance(), high);
    EXPECT_TRUE(engine::Log::Enabled());
    EXPECT_EQ(engine::Application::renderWidth(), 960);

    // Equal priorities: the first stays and the second applies nothing.
    PrefQXPackageReset::Reset();
    // The resolution is deliberately not set back here. The first settings have no cap and the
    // second would ask for 1280, so a width still at 960 shows that neither touched it.
    auto first = Settings(3, true);
    auto second = Settings(3, false, {1280, 720});
    first->Init();
    second->Init();
    EXPECT_EQ(PrefQXPackage::Instance(), first);
    EXPECT_TRUE(engine::Log::Enabled());
    EXPECT_EQ(engine::Application::renderWidth(), 960);
}

// The result covers the target box instead of fitting inside it. A 2160x1080 screen with target
// 1280x720 gets height 720 and width 720 * 2160 / 1080 = 1440, wider than the target. In portrait,
// 1080x1920 with 720x720 gets width 720 and height 720 * 1920 / 1080 = 1280.
TEST_F(PrefWorld, TheResolutionCapKeepsTheScreensAspect) {
    struct Case {
        int screenW, screenH;
        glm::vec2 target;
        int w, h;
    };
    const Case cases[] = {
        {1920, 1080, {1280, 720}, 1280, 720}, {2160, 1080, {1280, 720}, 1440, 720},
        {1080, 1920, {720, 720}, 720, 1280},  {1280, 720, {1280, 720}, 1280, 720},  // not larger: no change
        {1280, 720, {1000, 720}, 1280, 720},  // as high as the target: no change
    };
    for (const auto& c : cases) {
        // Every case uses priority 0, and an equal priority does not replace the instance already
        // there. Without this reset, the cases after the first would apply nothing.
        PrefQXPackageReset::Reset();
        engine::Application::SetScreen(c.screenW, c.screenH, 160);
        engine::Application::SetResolution(c.screenW, c.screenH);
        Settings(0, true, c.target)->Init();
        EXPECT_EQ(engine::Application::renderWidth(), c.w) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(engine::Application::renderHeight(), c.h) << c.screenW << "x" << c.screenH;
    }
}

TEST_F(PrefWorld, CostSpritesComeFromTheAtlasByKind) {
    EXPECT_EQ(PrefQXPackage::GetCostSprite(CostType::Point), nullptr);  // no settings yet
    auto settings = Settings(0);
    settings->Init();
    // Set after Init, which works because the names are read at lookup time.
    settings->point10SprName = "p10";
    settings->pointSprName = "coin";
    EXPECT_EQ(PrefQXPackage::GetCostSprite(CostType::Point10), nullptr);  // no atlas yet
    settings->atlas = std::make_shared<engine::SpriteAtlas>();
    for (const char* n : {"p10", "p10-big", "coin"}) {
        auto s = std::make_shared<engine::Sprite>();
        s->setName(n);
        settings->atlas->sprites.push_back(s);
    }
    ASSERT_NE(PrefQXPackage::GetCostSprite(CostType::Point10), nullptr);
    EXPECT_EQ(PrefQXPackage::GetCostSprite(CostType::Point10)->name(), "p10");
    // The big variant is looked up under the normal name plus "-big", so a missing one gives null
    // and not the small sprite.
    EXPECT_EQ(PrefQXPackage::GetCostSpriteBig(CostType::Point10)->name(), "p10-big");
    EXPECT_EQ(PrefQXPackage::GetCostSpriteBig(CostType::Point), nullptr);  // no "coin-big"
    EXPECT_EQ(PrefQXPackage::GetCostSprite(CostType::Free), nullptr);
    EXPECT_EQ(PrefQXPackage::GetCostSprite(static_cast<CostType>(7)), nullptr);
}

TEST_F(PrefWorld, EachCostKindHasItsOwnSpriteFields) {
    // Never initialised or registered: the name lookups work on the object's own fields, without
    // the static instance.
    PrefQXPackage p;
    struct Case {
        CostType type;
        std::string* sprite;
        std::string* textMesh;
    };
    const Case cases[] = {
        {CostType::Point, &p.pointSprName, &p.pointTextMeshName},
        {CostType::Point2, &p.point2SprName, &p.point2TextMeshName},
        {CostType::Point9, &p.point9SprName, &p.point9TextMeshName},
        {CostType::Point10, &p.point10SprName, &p.point10TextMeshName},
        {CostType::Point12, &p.point12SprName, &p.point12TextMeshName},
        {CostType::CashPoint, &p.pointCashSprName, &p.pointCashTextMeshName},
        {CostType::Mileage, &p.pointMileageSprName, &p.pointMileageTextMeshName},
        {CostType::RewardAd, &p.rewardAdSprName, &p.rewardAdTextMeshName},
    };
    // The fields are filled in one pass and read in a second. If two kinds shared a field, the
    // later write would replace the earlier one, and the first kind would read back the wrong
    // number. The counter moves on after the text mesh name, so a kind gets a matching pair such
    // as s0 and t0.
    int n = 0;
    for (const auto& c : cases) {
        *c.sprite = "s" + std::to_string(n);
        *c.textMesh = "t" + std::to_string(n++);
    }
    n = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(p.CostSpriteName(c.type), "s" + std::to_string(n));
        EXPECT_EQ(p.CostTextMeshName(c.type), "t" + std::to_string(n++));
    }
    for (CostType none :
         {CostType::Free, CostType::NotAvailable, CostType::Package, CostType::RealCash, CostType::None})
        EXPECT_EQ(p.CostSpriteName(none), "");
}

// The column is not simply the device name in lower case: Polish gives "poland". Languages without
// a column, here Portuguese and plain Chinese, fall back to "english".
TEST(PrefLanguage, TheDeviceLanguagePicksAColumnName) {
    FrameworkWorld world;
    const std::pair<const char*, const char*> cases[] = {
        {"German", "german"},      {"Japanese", "japanese"},
        {"Korean", "korean"},      {"Polish", "poland"},
        {"Spanish", "spanish"},    {"ChineseSimplified", "chSimple"},
        {"Portuguese", "english"}, {"ChineseTraditional", "chTraditional"},
        {"Chinese", "english"},    {"English", "english"},
    };
    for (auto [device, column] : cases) {
        engine::Application::setSystemLanguage(device);
        EXPECT_EQ(Pref<>::GetDefaultLanguage(), column) << device;
    }
}

TEST(PrefSampleTest, LoadsSavesAndResetsItsFourValues) {
    FrameworkWorld world;
    auto sample = std::make_shared<QXPackage::PrefSample>();
    sample->sampleVolumeMasterDef = 0.9f;
    sample->sampleLanguageDef = "korean";
    // Nothing is stored yet, so the values come from the Def fields.
    sample->LoadPref();
    EXPECT_EQ(sample->sampleVolumeMaster, 0.9f);
    EXPECT_EQ(sample->sampleLanguage, "korean");

    engine::Prefs::SetFloat("sample.volumeBGM", 0.25f);
    engine::Prefs::SetString("sample.language", "german");
    // A stored value now wins over its default.
    sample->LoadPref();
    EXPECT_EQ(sample->sameplVolumeBGM, 0.25f);
    EXPECT_EQ(sample->sampleLanguage, "german");

    sample->sampleVolumeEffect = 0.1f;
    sample->SavePref();
    EXPECT_EQ(engine::Prefs::GetFloat("sample.volumeEffect"), 0.1f);
    // The master volume was never stored by the test, so finding 0.9 here shows that saving writes
    // untouched values as well as the changed one.
    EXPECT_EQ(engine::Prefs::GetFloat("sample.volumeMaster"), 0.9f);

    sample->ResetPref();
    EXPECT_EQ(sample->sampleLanguage, "korean");
    // Reset also overwrites the stored value; otherwise the next load would bring "german" back.
    EXPECT_EQ(engine::Prefs::GetString("sample.language"), "korean");
    EXPECT_EQ(engine::Prefs::GetFloat("sample.volumeBGM"), sample->sampleVolumeBGMDef);
}

TEST(PrefShipped, TheGamesSettingsAssetsLoadWithoutErrors) {
    FrameworkWorld world;
    // This test does not use the PrefWorld fixture, so it clears the static instance itself,
    // before and after. No resource is written here: OnLoad works on the game's own assets.
    PrefQXPackageReset::Reset();
    Pref<>::OnLoad();
    EXPECT_FALSE(world.h.log.HasErrors());
    ASSERT_TRUE(PrefQXPackage::Instance());
    EXPECT_TRUE(engine::Log::Enabled());
    ASSERT_TRUE(QXPackage::PrefSample::Instance());
    PrefQXPackageReset::Reset();
}

}  // namespace fwtest
