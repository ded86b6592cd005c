// The localised labels, images, meshes and fonts against the fixtures' table
// (english, korean, german, ...): what each shows at start, on enable and on
// "OnLocalize" from the menu panels, the authored text kept as key, typing
// restarted on enable, the font scale's floor, and the fonts and materials
// that a language's option leaves unset (kept as captured, not cleared).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/FontReplace.h"
#include "framework/FontReplaceTextMesh.h"
#include "framework/LocalImage.h"
#include "framework/LocalMeshReplace.h"
#include "framework/Localization.h"
#include "framework/Localize.h"
#include "framework/LocalizeFormat.h"
#include "framework/LocalizeFormatInverse.h"
#include "framework/LocalizeLink.h"
#include "framework/LocalizeLinkFormat.h"
#include "framework/LocalizeOrdinal.h"
#include "framework/ui/IMenuService.h"

namespace tests {

// Its handler does nothing but throw, so a test can put it beside a real label and see whether one
// receiver's exception stops the refresh of the rest.
class ThrowingOnLocalize : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.ThrowingOnLocalize";
    void OnLocalize() { throw std::runtime_error("broken label"); }
};

}  // namespace tests

// The string here is the name under which the refresh reaches the components. The failing-receiver
// test looks for "broken label" in the log, so it passes only if this registration lets the
// handler be found and called.
ENGINE_REFLECT(tests::ThrowingOnLocalize) {
    type.Method("OnLocalize", &tests::ThrowingOnLocalize::OnLocalize);
}

namespace {

namespace fs = std::filesystem;
using namespace QXPackage;
using engine::SceneObject;

// Stands in for the game's menu service: it hands back the panel list that the fixture fills and
// ignores requests to open the shop.
class Panels : public IMenuService {
public:
    // Plain pointers without ownership; the objects must outlive their use by a language change.
    std::vector<SceneObject*> panels;
    std::vector<SceneObject*> MenuPanelObjects() override { return panels; }
    void OpenCreditShopModal(CostType, std::function<void()>, std::function<void()>) override {}
};

class LocalizedComponents : public ::testing::Test {
protected:
    // The old resource directory is read before it is replaced, and the cache is emptied so that
    // nothing loaded from that directory is reused. The language is set to english before the menu
    // service is installed, so each test begins from the same default.
    void SetUp() override {
        _oldResources = engine::Paths::ResourceDir();
        engine::Paths::SetResourceDir(fs::path(__FILE__).parent_path() / "fixtures");
        engine::Resources::ClearCache();
        Localization::ResetState();
        Localization::setLanguage("english");
        IMenuService::SetCurrent(&menus);
        menus.panels = {panel};
    }
    // The static service pointer is cleared first because `menus` dies with the fixture. The cache
    // is emptied last, after the directory is restored, so no fixture resource reaches the next
    // test.
    void TearDown() override {
        IMenuService::SetCurrent(nullptr);
        Localization::ResetState();
        engine::Paths::SetResourceDir(_oldResources);
        engine::Resources::ClearCache();
    }
    // A label on the menu panel, built inactive so that fields can be set first.
    template <class T>
    T* Label(const std::string& name, engine::Text** text) {
        // Being a child of `panel` puts the label within reach of the refresh, which starts at the
        // menu panels. The Text is added before the T component and handed back through `text`,
        // since the return value is the localising component.
        auto* o = SceneObject::Create(name, panel->transform());
        o->SetActive(false);
        *text = o->AddComponent<engine::Text>();
        return o->AddComponent<T>();
    }
    // Call this once the fields are set: activation enables the components and the single step
    // lets their start code run. Values that a component captures from its label must be in place
    // by then.
    void Live(engine::Component* c) {
        c->sceneObject()->SetActive(true);
        h.Step();
    }

    // Members are built in declaration order, so the harness exists before `panel` is created and
    // is destroyed after the members below it. Keep it first.
    engine::testing::Harness h;
    SceneObject* panel = SceneObject::Create("Panel");
    Panels menus;
    fs::path _oldResources;
};

TEST_F(LocalizedComponents, LocalizeShowsTheKeyOnStartAndFollowsTheLanguage) {
    engine::Text* text = nullptr;
    auto* loc = Label<Localize>("greeting", &text);
    loc->key = "greeting";
    // A placeholder that must vanish: with a key set, the authored text is not used for the
    // lookup.
    text->text = "before start";
    Live(loc);
    EXPECT_EQ(text->text, "Hello, commander");
    Localization::setLanguage("german");
    EXPECT_EQ(text->text, "Hallo, Kommandant");
    // Set on a label that is already live, the flag shows at the next refresh, here the change to
    // "poland".
    loc->toUpper = true;
    Localization::setLanguage("poland");
    EXPECT_EQ(text->text, "WITAJ, DOWÓDCO");
}

TEST_F(LocalizedComponents, AFailingReceiverIsLoggedAndTheOthersStillRefresh) {
    engine::Text* text = nullptr;
    auto* loc = Label<Localize>("greeting", &text);
    loc->key = "greeting";
    // The thrower shares an object with the first label, so the test covers both a sibling
    // component and a label on another object.
    loc->sceneObject()->AddComponent<tests::ThrowingOnLocalize>();
    // `text` is overwritten here and now points to the second label, which is why the first one's
    // text is read through GetComponent below.
    auto* after = Label<Localize>("after", &text);
    after->key = "greeting";
    Live(loc);
    Live(after);
    Localization::setLanguage("korean");
    EXPECT_EQ(text->text, "안녕하세요, 사령관");
    EXPECT_EQ(loc->sceneObject()->GetComponent<engine::Text>()->text, "안녕하세요, 사령관");
    EXPECT_TRUE(h.log.Contains("broken label"));
}

// The authored text "greeting" is moved into `key` and looked up, and the result fills {0}, giving
// "[Hello, commander]". If the shown text were looked up again at the next change, "[Hello,
// commander]" would be the key and the german lookup would fail.
TEST_F(LocalizedComponents, FormatWithoutKeyTranslatesTheAuthoredKeyEveryTime) {
    engine::Text* text = nullptr;
    auto* fmt = Label<LocalizeFormat>("fmt", &text);
    text->text = "greeting";
    fmt->formatString = "[{0}]";
    Live(fmt);
    EXPECT_EQ(text->text, "[Hello, commander]");
    Localization::setLanguage("german");
    EXPECT_EQ(text->text, "[Hallo, Kommandant]");
    EXPECT_EQ(fmt->key, "greeting");
}

// Both components get the same pair of labels, one in `_tm` and one in `_lbl`. LocalizeFormat
// writes to both, while Localize stops after `_tm`, so exchanging one component for the other
// changes which labels are updated.
TEST_F(LocalizedComponents, FormatSetsEveryLabelWhileLocalizeSetsOnlyTheRichText) {
    auto* o = SceneObject::Create("both", panel->transform());
    o->SetActive(false);
    auto* rich = o->AddComponent<engine::Text>();
    auto* ui = SceneObject::Create("ui", o->transform())->AddComponent<engine::Text>();
    auto* fmt = o->AddComponent<LocalizeFormat>();
    // No format string is set here, and the translation is then shown as it is.
    fmt->key = "greeting";
    fmt->_tm = rich;
    fmt->_lbl = ui;
    Live(fmt);
    EXPECT_EQ(rich->text, "Hello, commander");
    EXPECT_EQ(ui->text, "Hello, commander");

    auto* o2 = SceneObject::Create("first only", panel->transform());
    o2->SetActive(false);
    auto* rich2 = o2->AddComponent<engine::Text>();
    auto* ui2 = SceneObject::Create("ui2", o2->transform())->AddComponent<engine::Text>();
    // A marker value: any write to the second label would replace it.
    ui2->text = "untouched";
    auto* loc = o2->AddComponent<Localize>();
    loc->key = "greeting";
    loc->_tm = rich2;
    loc->_lbl = ui2;
    Live(loc);
    EXPECT_EQ(rich2->text, "Hello, commander");
    EXPECT_EQ(ui2->text, "untouched");
}

// The roles are swapped compared with LocalizeFormat: the translation "Turn {0}" is the format and
// `argString` supplies the argument.
TEST_F(LocalizedComponents, InverseFormatUsesTheTextAsFormat) {
    Localization::Set("english", {{"turnOf", "Turn {0}"}});
    engine::Text* text = nullptr;
    auto* inv = Label<LocalizeFormatInverse>("turn", &text);
    inv->key = "turnOf";
    inv->argString = "12";
    Live(inv);
    EXPECT_EQ(text->text, "Turn 12");
    // With an empty argument the format is shown unfilled, so the placeholder stays visible
    // instead of being replaced by nothing.
    inv->argString.clear();
    inv->OnLocalize();
    EXPECT_EQ(text->text, "Turn {0}");
}

TEST_F(LocalizedComponents, TypingRestartsFromTheStartWhenEnabledAgain) {
    engine::Text* text = nullptr;
    auto* loc = Label<Localize>("typed", &text);
    loc->key = "greeting";
    loc->_typingAnimLength = 1.0f;
    Live(loc);
    // Half of the 1.0 second typing time must leave a partial text. The checks ask for more than 0
    // and fewer than the 16 characters of the full string, not an exact count, so they don't
    // depend on frame rounding.
    h.StepSeconds(0.5f);
    ASSERT_GT(text->text.size(), 0u);
    ASSERT_LT(text->text.size(), std::string("Hello, commander").size());
    // Off and on again with no step between them, so the restart has to come from enabling itself
    // and not from a frame spent inactive.
    loc->sceneObject()->SetActive(false);
    loc->sceneObject()->SetActive(true);
    h.Step();
    EXPECT_LT(text->text.size(), 3u);
    // Slightly longer than the 1.0 second typing time, so the last character is certain to be
    // reached.
    h.StepSeconds(1.1f);
    EXPECT_EQ(text->text, "Hello, commander");
}

// Three texts need two separators, with none before "Alpha" or after "Gamma".
TEST_F(LocalizedComponents, LinkJoinsTextsWithTheLinkBetweenNeighboursOnly) {
    Localization::Set("english", {{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}});
    engine::Text* text = nullptr;
    auto* link = Label<LocalizeLink>("link", &text);
    link->key = {"a", "b", "c"};
    link->linkString = " / ";
    Live(link);
    EXPECT_EQ(text->text, "Alpha / Beta / Gamma");

    // The placeholders index the key list: {0} is "b" (Beta) and {1} is "a" (Alpha), giving "Alpha
    // then Beta". Upper case is applied to the finished string, which is why the literal "then"
    // changes too while `localizeValue` keeps the translations in their own case.
    auto* lf = Label<LocalizeLinkFormat>("linkFormat", &text);
    lf->key = {"b", "a"};
    lf->format = "{1} then {0}";
    lf->toUpper = true;
    Live(lf);
    EXPECT_EQ(text->text, "ALPHA THEN BETA");
    EXPECT_EQ(lf->localizeValue, (std::vector<std::string>{"Beta", "Alpha"}));
}

TEST_F(LocalizedComponents, OrdinalFollowsTheLanguage) {
    engine::Text* text = nullptr;
    auto* ord = Label<LocalizeOrdinal>("rank", &text);
    ord->num = 2;
    Live(ord);
    EXPECT_EQ(text->text, "2nd");
    ord->toUpper = true;
    // The handler is called directly to show the changed flag without switching the language.
    ord->OnLocalize();
    EXPECT_EQ(text->text, "2ND");
}

TEST_F(LocalizedComponents, ImageUsesThePrefixInTheDefaultLanguageAndTheSuffixedSpriteElsewhere) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    // The sprite name looked up is the prefix followed by the language code. Only korean gets a
    // suffixed sprite, so the atlas covers both a hit and a miss.
    for (const char* n : {"banner", "bannerkorean"}) {
        auto s = std::make_shared<engine::Sprite>();
        s->setName(n);
        atlas->sprites.push_back(s);
    }
    auto* o = SceneObject::Create("banner", panel->transform());
    o->SetActive(false);
    auto* img = o->AddComponent<engine::Image>();
    auto* li = o->AddComponent<LocalImage>();
    li->_atlas = atlas;
    li->_spritePrefixName = "banner";
    Live(li);
    EXPECT_EQ(img->sprite->name(), "banner");
    Localization::setLanguage("korean");
    EXPECT_EQ(img->sprite->name(), "bannerkorean");
    Localization::setLanguage("german");  // no "bannergerman": the prefix's own sprite
    EXPECT_EQ(img->sprite->name(), "banner");
}

TEST_F(LocalizedComponents, MeshFollowsItsLanguagePairOrStaysDefault) {
    auto plain = std::make_shared<engine::Mesh>();
    auto hangul = std::make_shared<engine::Mesh>();
    auto* o = SceneObject::Create("logo", panel->transform());
    o->SetActive(false);
    o->AddComponent<engine::MeshRenderer>()->mesh = plain;
    auto* lm = o->AddComponent<LocalMeshReplace>();
    // Korean has a mesh, german has a pair with a null mesh and english has no pair. The last two
    // must both show `plain`; for german, asked for right after korean, this means restoring the
    // original mesh and not leaving `hangul` or assigning null.
    lm->localMesh = {{"korean", hangul}, {"german", nullptr}};
    Live(lm);
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->mesh, plain);
    Localization::setLanguage("korean");
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->mesh, hangul);
    Localization::setLanguage("german");
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->mesh, plain);
}

class FontOptions : public LocalizedComponents {
protected:
    // The base SetUp runs first because it resets the Localization state; the provider is
    // installed afterwards so that the reset can't touch it. Korean sets a font and a scale but no
    // material, german neither font nor scale.
    void SetUp() override {
        LocalizedComponents::SetUp();
        auto provider = std::make_shared<LocalOptionProvider>();
        LocalOption ko;
        ko.localCode = "korean";
        ko.font = "NanumGothic";
        ko.defaultFontScale = 1.2f;
        LocalOption de;  // a language whose option sets only a line spacing
        de.localCode = "german";
        de.defaultLineSpacing = 8;
        provider->localData = {ko, de};
        Localization::primeLocalOption = provider;
    }
};

// From an authored size of 30, scale 1.2 gives 36, and 1.25 gives 37.5, which is cut to 37. The
// scale 0 row stands for a label without an option of its own.
TEST_F(FontOptions, ScaleIsFlooredAndTheDefaultLanguageRestoresTheCapturedLabel) {
    struct Case {
        float scale;
        float size;
    } cases[] = {{1.2f, 36}, {1.25f, 37}, {0, 30}};
    for (auto& c : cases) {
        // Each label is built and made live in the default language, so the values it captures are
        // the authored ones and not those of korean.
        Localization::setLanguage("english");
        engine::Text* text = nullptr;
        auto* fr = Label<FontReplace>("label", &text);
        text->fontSize = 30;
        text->lineSpacing = 2;
        text->font = "DejaVuSans";
        if (c.scale > 0) {
            LocalOption own;
            own.localCode = "korean";
            own.defaultFontScale = c.scale;
            // The label's own option wins for the scale, but it names no font, and the check below
            // still expects "NanumGothic" from the language's option. The two are merged field by
            // field.
            fr->opt = {own};
        }
        Live(fr);
        Localization::setLanguage("korean");
        EXPECT_EQ(text->fontSize, c.scale > 0 ? c.size : 36) << c.scale;  // no own option: the language's 1.2
        EXPECT_EQ(text->font, "NanumGothic");
        Localization::setLanguage("english");
        EXPECT_EQ(text->fontSize, 30);
        EXPECT_EQ(text->font, "DejaVuSans");
        EXPECT_EQ(text->lineSpacing, 2);
        // Removes the label at once, so the next pass starts with an empty panel.
        engine::DestroyImmediate(fr->sceneObject());
    }
}

TEST_F(FontOptions, AnOptionWithoutFontKeepsTheCapturedFont) {
    engine::Text* text = nullptr;
    auto* fr = Label<FontReplace>("label", &text);
    text->font = "DejaVuSans";
    text->fontSize = 24;
    // With best fit on, the authored 24 is not the size that gets captured; 40 is. German sets no
    // scale, so 40 is also what the label shows afterwards.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 40;
    Live(fr);
    Localization::setLanguage("german");
    EXPECT_EQ(text->font, "DejaVuSans");
    EXPECT_EQ(text->lineSpacing, 8);
    EXPECT_EQ(text->fontSize, 40);  // best fit captures its largest size
    EXPECT_EQ(text->resizeTextMaxSize, 40);
}

TEST_F(FontOptions, TextMeshKeepsItsMaterialWhenTheLanguageHasNone) {
    auto* o = SceneObject::Create("worldLabel", panel->transform());
    o->SetActive(false);
    auto* mesh = o->AddComponent<engine::TextMesh>();
    mesh->font = "DejaVuSans";
    mesh->fontSize = 30;
    auto own = std::make_shared<engine::Material>();
    // The material is in place before FontReplaceTextMesh goes live, so it can be captured as the
    // one to keep. The checks compare pointers: an equal copy would fail them.
    o->AddComponent<engine::MeshRenderer>()->materials = {own};
    auto* frm = o->AddComponent<FontReplaceTextMesh>();
    Live(frm);
    Localization::setLanguage("korean");
    EXPECT_EQ(mesh->font, "NanumGothic");
    EXPECT_EQ(mesh->fontSize, 36);
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->sharedMaterial(), own);
    Localization::setLanguage("german");
    // Coming from korean, an unset font means going back to the captured one, not staying with
    // "NanumGothic".
    EXPECT_EQ(mesh->font, "DejaVuSans");
    EXPECT_EQ(mesh->fontSize, 30);
    Localization::setLanguage("english");
    EXPECT_EQ(mesh->fontSize, 30);
    EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->sharedMaterial(), own);
}

}  // namespace
