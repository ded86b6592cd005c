// The localisation service: the eight-language table of the fixtures, the
// comma-separated rules, the " Mobile" override, the language choice (stored,
// device, fallback texts), the menu panels' refresh, and the failed switch that
// once left the screen showing bare keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/services/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/ByteReader.h"
#include "framework/Localization.h"
#include "framework/ui/IMenuService.h"

namespace tests {

// Counts the "OnLocalize" messages that reach its object.
class LocalizeProbe : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.LocalizeProbe";
    // Static, so it sums the calls over all probes. SetUp has to zero it for each test.
    static inline int calls = 0;
    void OnLocalize() { ++calls; }
};

// Throws on every refresh, to show what one failing panel does to the others and to the switch.
class FailingLocalizeProbe : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.FailingLocalizeProbe";
    void OnLocalize() { throw std::runtime_error("label without font"); }
};

}  // namespace tests

ENGINE_REFLECT(tests::LocalizeProbe) {
    // Registered under the exact text of the message, which is how the call finds the method.
    type.Method("OnLocalize", &tests::LocalizeProbe::OnLocalize);
}
ENGINE_REFLECT(tests::FailingLocalizeProbe) {
    type.Method("OnLocalize", &tests::FailingLocalizeProbe::OnLocalize);
}

namespace {

namespace fs = std::filesystem;
using QXPackage::Localization;

// Found next to this source file, so the tests need the source tree at the path it was compiled
// from.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

// Answers with whatever objects a test lists. It does not own them, and its shop call does nothing
// and runs neither callback.
class FakeMenus : public QXPackage::IMenuService {
public:
    std::vector<engine::SceneObject*> panels;
    std::vector<engine::SceneObject*> MenuPanelObjects() override { return panels; }
    void OpenCreditShopModal(QXPackage::CostType, std::function<void()>, std::function<void()>) override {}
};

// The service keeps its tables and its choice of language in statics, so each test starts from the
// fixtures' folder, an English device and a reset service, and puts the previous folder and
// language back afterwards.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both old values are read before anything is replaced, since TearDown restores them.
        _oldResources = engine::Paths::ResourceDir();
        _oldLanguage = engine::Application::systemLanguage();
        UseResources(kFixtures);
        engine::Application::setSystemLanguage("English");
        Localization::ResetState();
        tests::LocalizeProbe::calls = 0;
    }
    void TearDown() override {
        // Comes first: the menus a test registered are locals of its body and are already gone at
        // this point, so nothing below may reach them.
        QXPackage::IMenuService::SetCurrent(nullptr);
        Localization::ResetState();
        engine::Application::setSystemLanguage(_oldLanguage);
        UseResources(_oldResources);
    }
    static void UseResources(const fs::path& dir) {
        engine::Paths::SetResourceDir(dir);
        // Without this, a table of the same name from the previous folder could be served from the
        // cache.
        engine::Resources::ClearCache();
    }
    // A resource folder of the test's own.
    fs::path Folder(const std::vector<std::pair<std::string, std::string>>& files) {
        fs::path dir = h.dir() / "res";
        for (auto& [name, text] : files) {
            fs::create_directories((dir / name).parent_path());
            // Binary mode keeps the line ends exactly as the test wrote them on every platform.
            std::ofstream(dir / name, std::ios::binary) << text;
        }
        // Needed when the list is empty: a test may want a folder that exists but holds no texts.
        fs::create_directories(dir);
        return dir;
    }

    engine::testing::Harness h;
    fs::path _oldResources;
    std::string _oldLanguage;
};

// The device's language name is mapped to a column name, such as "Polish" to "poland". Names
// without a column of their own, here French and a plain "Chinese", get english.
TEST_F(LocalizationTest, TheDeviceLanguageSelectsOneOfEightColumns) {
    struct Case {
        const char* device;
        const char* column;
        const char* title;
    } cases[] = {
        {"English", "english", "Space Fleet"},         {"Korean", "korean", "우주 함대"},
        {"Japanese", "japanese", "宇宙艦隊"},          {"German", "german", "Raumflotte"},
        {"Polish", "poland", "Flota kosmiczna"},       {"Spanish", "spanish", "Flota espacial"},
        {"ChineseSimplified", "chSimple", "太空舰队"}, {"ChineseTraditional", "chTraditional", "太空艦隊"},
        {"French", "english", "Space Fleet"},          {"Chinese", "english", "Space Fleet"},
    };
    for (auto& c : cases) {
        Localization::ResetState();
        // The previous round stored its choice, and a stored choice beats the device, so it has to
        // go before the next device language can count.
        engine::Prefs::DeleteKey("Language");
        engine::Application::setSystemLanguage(c.device);
        // The mobile override has cells for english and korean only.
        EXPECT_EQ(Localization::Get("greeting").empty(), false) << c.device;
        EXPECT_EQ(Localization::language(), c.column) << c.device;
        // A language picked from the device is stored as well, as if the player had chosen it.
        EXPECT_EQ(engine::Prefs::GetString("Language"), c.column) << c.device;
        // For english and korean the title comes from the mobile row; the other columns have no
        // cell there and show the title from the table above.
        std::string expectedTitle = std::string(c.column) == "english"  ? "Fleet"
                                    : std::string(c.column) == "korean" ? "함대"
                                                                        : c.title;
        EXPECT_EQ(Localization::Get("title"), expectedTitle) << c.device;
        // The header line can be looked up like a row, so its key yields the name of the selected
        // column.
        EXPECT_EQ(Localization::Get("KEY"), c.column) << c.device;
    }
}

TEST_F(LocalizationTest, TheStoredChoiceWinsOverTheDevice) {
    engine::Prefs::SetString("Language", "german");
    // The device disagrees on purpose: the German text can only come from the stored name.
    engine::Application::setSystemLanguage("Korean");
    EXPECT_EQ(Localization::Get("turnCount"), "{0} Züge");
}

TEST_F(LocalizationTest, QuotedCellsEscapesAndLineBreaks) {
    Localization::setLanguage("english");
    EXPECT_EQ(Localization::Get("greeting"), "Hello, commander");
    // A doubled quote inside a quoted cell stands for a single one.
    EXPECT_EQ(Localization::Get("quote"), "He said \"go\"");
    EXPECT_EQ(Localization::Get("twoLines"), "First line\nSecond line");
    // Here the line break is a real one inside the quotes, while "twoLines" above may hold an
    // escape; both reach the caller as a newline.
    EXPECT_EQ(Localization::Get("spanning"), "Opened here\nclosed here");
    // An unknown key is handed back as the text, so a gap shows on screen as its key.
    EXPECT_EQ(Localization::Get("missing.key"), "missing.key");
    Localization::setLanguage("korean");
    EXPECT_EQ(Localization::Get("spanning"), "열림");
    EXPECT_EQ(Localization::Get("quote"), "그가 \"출발\"이라고 했다");
    // Beyond the row's last cell the key shows.
    Localization::setLanguage("japanese");
    EXPECT_EQ(Localization::Get("spanning"), "spanning");
}

TEST_F(LocalizationTest, MobileRowsOverrideWhereTheyHaveACell) {
    ASSERT_TRUE(
        Localization::LoadCSV("KEY,english,korean,german\n"
                              "hp,Hit points,체력,Lebenspunkte\n"
                              "hp Mobile,HP,HP\n"));
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"english", "HP"}, {"korean", "HP"}, {"german", "Lebenspunkte"}};
    for (auto& c : cases) {
        ASSERT_TRUE(Localization::SelectLanguage(c.language));
        EXPECT_EQ(Localization::Get("hp"), c.text) << c.language;
    }
    EXPECT_TRUE(Localization::Exists("hp"));
    EXPECT_FALSE(Localization::Exists("mp"));
}

// An empty cell between commas is a cell, but a comma at the end of a line does not open another
// one.
TEST_F(LocalizationTest, TrailingCommasAndEmptyCells) {
    ASSERT_TRUE(
        Localization::LoadCSV("KEY,english,korean\n"
                              "onlyFirst,First,\n"
                              "emptyFirst,,둘\n"
                              "noText\n"
                              "noText2,\n"));
    Localization::SelectLanguage("korean");
    // "onlyFirst,First," has one text and nothing for korean, so the key shows.
    EXPECT_EQ(Localization::Get("onlyFirst"), "onlyFirst");
    EXPECT_EQ(Localization::Get("emptyFirst"), "둘");
    Localization::SelectLanguage("english");
    // "emptyFirst,,둘" does have an english cell. It is empty, and the empty text is returned, not
    // the key.
    EXPECT_EQ(Localization::Get("emptyFirst"), "");
    EXPECT_EQ(Localization::Get("onlyFirst"), "First");
    // Rows without any text are not rows.
    EXPECT_FALSE(Localization::Exists("noText"));
    EXPECT_FALSE(Localization::Exists("noText2"));
}

TEST_F(LocalizationTest, AQuotedCellOverACrLfBreakGetsTwoNewlines) {
    ASSERT_TRUE(Localization::LoadCSV("KEY,english\r\nmulti,\"one\r\ntwo\"\r\nnext,\"a\\nb, c\"\r\n"));
    Localization::SelectLanguage("english");
    // CR and LF each end a line, so the pair inside the quotes adds an empty line between "one"
    // and "two". The plain LF of the second table gives one newline.
    EXPECT_EQ(Localization::Get("multi"), "one\n\ntwo");
    EXPECT_EQ(Localization::Get("next"), "a\nb, c");
    // Replaces the first table. The lookup after it works without selecting english again.
    ASSERT_TRUE(Localization::LoadCSV("KEY,english\nmulti,\"one\ntwo\"\n"));
    EXPECT_EQ(Localization::Get("multi"), "one\ntwo");
}

// The header needs the key column and at least one language. A refused table must leave the loaded
// one in use, which the last lookup confirms.
TEST_F(LocalizationTest, ATableWithoutTwoHeaderCellsIsRefused) {
    ASSERT_TRUE(Localization::LoadCSV("KEY,english\nkeep,Kept\n"));
    EXPECT_FALSE(Localization::LoadCSV("KEY\nrow,text\n"));
    EXPECT_FALSE(Localization::LoadCSV("\n\n"));
    Localization::SelectLanguage("english");
    EXPECT_EQ(Localization::Get("keep"), "Kept");
}

TEST_F(LocalizationTest, TheFirstRowOfADuplicateKeyWins) {
    // The second "ok" row is dropped and its key is logged, so the order of the rows decides.
    ASSERT_TRUE(Localization::LoadCSV("KEY,english\nok,First\nok,Second\n"));
    Localization::SelectLanguage("english");
    EXPECT_EQ(Localization::Get("ok"), "First");
    EXPECT_TRUE(h.log.Contains("dup key : ok"));
}

TEST_F(LocalizationTest, SelectingTheCurrentLanguageDoesNothing) {
    auto* panel = engine::SceneObject::Create("panel");
    panel->AddComponent<tests::LocalizeProbe>();
    FakeMenus menus;
    menus.panels = {panel};
    QXPackage::IMenuService::SetCurrent(&menus);
    Localization::setLanguage("english");
    EXPECT_EQ(tests::LocalizeProbe::calls, 1);
    // With the stored name deleted, a switch that did its work again would write it back. It stays
    // missing, and the count stays at 1, because asking for the current language ends early.
    engine::Prefs::DeleteKey("Language");
    Localization::setLanguage("english");
    EXPECT_EQ(tests::LocalizeProbe::calls, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));
}

TEST_F(LocalizationTest, SelectingTheEmptyNameDropsTheStoredChoiceButKeepsTheColumn) {
    Localization::setLanguage("korean");
    Localization::setLanguage("");
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));
    // Languages are counted from 0 after the key column: english is 0 and korean is 1. The empty
    // name clears the stored choice but leaves this index alone.
    EXPECT_EQ(Localization::mLanguageIndex, 1);
    EXPECT_EQ(Localization::Get("turnCount"), "{0}턴");
}

TEST_F(LocalizationTest, AFailedSwitchKeepsTheLanguageShownSoFar) {
    Localization::setLanguage("korean");
    ASSERT_EQ(Localization::Get("turnCount"), "{0}턴");
    // There is neither a column nor a text for this name. The switch is logged, and the text, the
    // language name and the stored choice must all still be korean.
    Localization::setLanguage("french");
    EXPECT_TRUE(h.log.Contains("french"));
    EXPECT_EQ(Localization::Get("turnCount"), "{0}턴");
    EXPECT_EQ(Localization::language(), "korean");
    EXPECT_EQ(engine::Prefs::GetString("Language"), "korean");
    // Switching back, and on, and back again.
    Localization::setLanguage("korean");
    // Selecting korean straight after the failure must still give its text, so name and column may
    // not have drifted apart.
    EXPECT_EQ(Localization::Get("turnCount"), "{0}턴");
    Localization::setLanguage("english");
    EXPECT_EQ(Localization::Get("turnCount"), "{0} turns");
    Localization::setLanguage("korean");
    EXPECT_EQ(Localization::Get("turnCount"), "{0}턴");
}

TEST_F(LocalizationTest, WithNoTextsAtAllLookupsShowTheirKeys) {
    UseResources(Folder({}));
    engine::Prefs::SetString("Language", "english");
    EXPECT_EQ(Localization::Get("title"), "title");
    // Nothing can serve the stored "english", so the choice is dropped and is not kept for the
    // next start.
    EXPECT_FALSE(engine::Prefs::HasKey("Language"));
    // A table that appears later is not read again until the service is reset.
    EXPECT_EQ(Localization::Get("title"), "title");
}

// With no table in the folder, the language's name leads to a text file of key = value lines at
// the root.
TEST_F(LocalizationTest, KeyValueTextAtTheRootServesALanguageWithoutTable) {
    // Covers the reading rules: spaces around the sign are trimmed, a written \n becomes a line
    // break and the mobile key wins. Comments, lines without a sign, lines without a key and empty
    // values leave no entry.
    UseResources(Folder({{"klingon.txt",
                          "title = Qugh\ngreeting=nuqneH,\\ncommander\ntitle Mobile = Mobile Qugh\n"
                          "// title = commented\nnothing here\n = no key\nempty =\n"}}));
    Localization::setLanguage("klingon");
    EXPECT_EQ(Localization::language(), "klingon");
    EXPECT_EQ(engine::Prefs::GetString("Language"), "klingon");
    EXPECT_EQ(Localization::Get("title"), "Mobile Qugh");
    EXPECT_EQ(Localization::Get("greeting"), "nuqneH,\ncommander");
    EXPECT_TRUE(Localization::Exists("title"));
    EXPECT_FALSE(Localization::Exists("empty"));
    // Lookups do not read the text again and again.
    Localization::mOldDictionary["marker"] = "kept";
    for (int i = 0; i < 3; ++i) Localization::Get("title");
    EXPECT_EQ(Localization::Get("marker"), "kept");
}

TEST_F(LocalizationTest, TheTableComesBeforeARootTextOfTheSameName) {
    Localization::setLanguage("klingon");
    // The fixtures' table has no klingon column, and once a table is loaded only
    // the component's texts are looked at; without one the switch fails.
    EXPECT_EQ(Localization::Get("title"), "title");
    auto* holder = engine::SceneObject::Create("loc");
    auto* component = holder->AddComponent<Localization>();
    // The entry is a path, and a language is found by its last part: "vulcan" matches
    // "texts/vulcan".
    component->languages = {"texts/vulcan"};
    Localization::setLanguage("vulcan");
    EXPECT_EQ(Localization::Get("title"), "Fleet of Vulcan");
    // A column of the table can still be selected after a language that came from a text file.
    Localization::setLanguage("english");
    EXPECT_EQ(Localization::Get("title"), "Fleet");
}

TEST_F(LocalizationTest, StoredNamesNeverReachOutsideTheRootFolder) {
    // The file really exists, so a lookup that followed either name would return "evil". Both
    // names lead to it, the second by leaving the root folder "res" and coming back in.
    UseResources(Folder({{"texts/evil.txt", "title=evil\n"}}));
    Localization::setLanguage("texts/evil");
    EXPECT_EQ(Localization::Get("title"), "title");
    Localization::setLanguage("../res/texts/evil");
    EXPECT_EQ(Localization::Get("title"), "title");
}

TEST_F(LocalizationTest, TheProviderWithTheHighestPriorityNamesTheTable) {
    // Builds the JSON of one provider. The last argument goes unquoted into the localData list, so
    // it must be empty or valid JSON.
    auto provider = [](int priority, const char* table, const char* extra) {
        return std::string("{\"type\": \"QXPackage.LocalOptionProvider\", \"name\": \"p\", \"fields\": {") +
               "\"priority\": " + std::to_string(priority) + ", \"localAssetName\": \"" + table +
               "\", \"localData\": [" + extra + "]}}";
    };
    // B and C tie at priority 5 and B is used; A loses with 1. Each table has its own title, so
    // the text shows which one was read.
    UseResources(Folder({
        {"Local/A.json", provider(1, "TableA", "")},
        {"Local/B.json", provider(5, "TableB", "{\"localCode\": \"korean\", \"defaultFontScale\": 0.9}")},
        {"Local/C.json", provider(5, "TableC", "")},
        {"Local/TableA.csv", "KEY,english\ntitle,From A\n"},
        {"Local/TableB.csv", "KEY,english,korean\ntitle,From B,B에서\n"},
        {"Local/TableC.csv", "KEY,english\ntitle,From C\n"},
    }));
    engine::Prefs::SetString("Language", "korean");
    Localization::LoadLocalOption();
    EXPECT_EQ(Localization::LocalAssetName(), "TableB");
    EXPECT_EQ(Localization::Get("title"), "B에서");
    EXPECT_FLOAT_EQ(Localization::currentOption.defaultFontScale, 0.9f);
    EXPECT_FLOAT_EQ(Localization::GetCurrentLocalOption().defaultFontScale, 0.9f);
    // TableB has an english column, but its provider lists options for korean alone, so english
    // gets the null option.
    EXPECT_TRUE(Localization::GetLocalOption("english").IsNull());
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(LocalizationTest, WithoutAProviderTheTableIsLocalize) {
    // With no provider to name a table, the name falls back to this fixed one.
    EXPECT_EQ(Localization::LocalAssetName(), "Localize");
    EXPECT_TRUE(Localization::GetLocalOption("korean").IsNull());
    Localization::LoadLocalOption();
    // Loading the options with no provider present does not by itself mark a language as set.
    EXPECT_FALSE(Localization::localizationHasBeenSet);
}

TEST_F(LocalizationTest, MenuPanelsHearOfEverySwitchAndAFailingOneChangesNothing) {
    auto* good = engine::SceneObject::Create("good");
    auto* child = engine::SceneObject::Create("child", good->transform());
    // The probe sits on a child, so the message has to travel down from the panel object to be
    // counted.
    child->AddComponent<tests::LocalizeProbe>();
    auto* bad = engine::SceneObject::Create("bad");
    bad->AddComponent<tests::FailingLocalizeProbe>();
    auto* after = engine::SceneObject::Create("after");
    after->AddComponent<tests::LocalizeProbe>();
    FakeMenus menus;
    menus.panels = {good, bad, after};
    QXPackage::IMenuService::SetCurrent(&menus);
    Localization::setLanguage("german");
    // Two calls: the child of "good" and "after". The exception thrown by "bad" between them is
    // logged and does not keep the message from the panels that follow.
    EXPECT_EQ(tests::LocalizeProbe::calls, 2);
    EXPECT_EQ(Localization::Get("title"), "Raumflotte");
    EXPECT_TRUE(h.log.Contains("label without font"));
    // With no menu service registered there is nobody to tell, and the switch must still succeed.
    QXPackage::IMenuService::SetCurrent(nullptr);
    Localization::setLanguage("spanish");
    EXPECT_EQ(Localization::Get("title"), "Flota espacial");
}

TEST_F(LocalizationTest, TheComponentIsSingleAndItsDisableDropsTheTables) {
    auto* first = engine::SceneObject::Create("first")->AddComponent<Localization>();
    EXPECT_EQ(Localization::instance(), first);
    EXPECT_TRUE(Localization::isActive());
    EXPECT_EQ(Localization::language(), "english");
    auto* secondObject = engine::SceneObject::Create("second");
    secondObject->AddComponent<Localization>();
    // The second component's object is gone after this step, and the first stays the instance.
    h.Step();
    EXPECT_EQ(engine::FindSceneObject("second"), nullptr);
    EXPECT_EQ(Localization::instance(), first);
    EXPECT_FALSE(Localization::mDictionary.empty());

    Localization::setLanguage("poland");
    // Disabling empties the tables and sets the index to -1, meaning no column. The stored
    // "poland" is kept, which is why the next lookup can bring the same language back.
    first->setEnabled(false);
    EXPECT_TRUE(Localization::mDictionary.empty());
    EXPECT_EQ(Localization::mLanguageIndex, -1);
    // The next lookup reads the table again and selects the stored language.
    EXPECT_EQ(Localization::Get("title"), "Flota kosmiczna");
}

TEST_F(LocalizationTest, InstanceMakesAComponentWhenThereIsNone) {
    // Asking for the instance creates an object to hold it; the second request must return that
    // same component, not make another.
    Localization* made = Localization::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject()->name(), "_Localization");
    EXPECT_EQ(Localization::instance(), made);
}

TEST(ByteReader, LinesEndAtOneCrOrLfAndSkippingPassesControlBytes) {
    // By default ReadLine first skips control bytes, here tab, CR and LF, but keeps the space
    // before "first". With false it skips nothing.
    QXPackage::ByteReader reader(std::string_view("\t\r\n first\r\nsecond\n\nthird"));
    EXPECT_EQ(reader.ReadLine().value_or("?"), " first");
    // The line before ended at the CR, so the LF that follows it is read as an empty line of its
    // own.
    EXPECT_EQ(reader.ReadLine(false).value_or("?"), "");
    EXPECT_EQ(reader.ReadLine().value_or("?"), "second");
    EXPECT_EQ(reader.ReadLine(false).value_or("?"), "");
    EXPECT_EQ(reader.ReadLine().value_or("?"), "third");
    EXPECT_FALSE(reader.canRead());
    EXPECT_FALSE(reader.ReadLine().has_value());
}

TEST(ByteReader, RecordsShareOneCellList) {
    QXPackage::ByteReader reader(std::string_view("a,b\n\"c, d\",\"e\"\"f\"\n\"open"));
    auto* first = reader.ReadCSV();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size, 2);
    EXPECT_EQ((*first)[1], "b");
    auto* second = reader.ReadCSV();
    // Both calls return the same list, refilled each time. A caller that needs a record after the
    // next read has to copy its cells first.
    EXPECT_EQ(first, second);
    ASSERT_EQ(second->size, 2);
    EXPECT_EQ((*second)[0], "c, d");
    EXPECT_EQ((*second)[1], "e\"f");
    // A quote opened and never closed runs to the end of its line, with a warning.
    engine::LogCapture log;
    auto* third = reader.ReadCSV();
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->size, 1);
    EXPECT_EQ((*third)[0], "open");
    EXPECT_TRUE(log.Contains("text line 3: a quoted cell is not closed"));
    // The end of the text is reported as null, which is different from a record without cells.
    EXPECT_EQ(reader.ReadCSV(), nullptr);
}

TEST(ByteReader, KeyValueLines) {
    QXPackage::ByteReader reader(
        std::string_view("// comment = no\n a = 1 \nb=x=y\nc = 2\\n3\na=4\nnoSeparator\n"));
    auto dict = reader.ReadDictionary();
    // Three entries remain: the comment and the line without a sign are dropped, and "a" appears
    // twice.
    EXPECT_EQ(dict.size(), 3u);
    // The later line wins here, the opposite of the table, where the first row is kept.
    EXPECT_EQ(dict["a"], "4");
    // The split is at the first sign, so the value may contain more of them.
    EXPECT_EQ(dict["b"], "x=y");
    EXPECT_EQ(dict["c"], "2\n3");
}

}  // namespace

// A stray quote or a short row in the text table: a warning naming the table and
// the line, and the rows after it still read.
TEST_F(LocalizationTest, AnUnclosedQuoteOrAShortRowIsAWarningWithTheLine) {
    struct Case {
        const char* what;
        const char* table;
        std::vector<const char*> warnings;
        std::vector<std::pair<const char*, const char*>> texts;  // key, English text
    };
    const std::vector<Case> cases = {
        {"unclosed quote",
         "KEY,english,korean\n"
         "a,Alpha,알파\n"
         "b,\"Beta, open,베타\n"
         "c,Gamma,감마\n"
         "d,Delta,델타\n",
         {"Local/Test line 3: a quoted cell is not closed; it is read to the end of its line",
          "Local/Test line 3: the row 'b' has 2 of the 3 columns"},
         {{"a", "Alpha"}, {"b", "Beta, open,베타"}, {"c", "Gamma"}, {"d", "Delta"}}},
        {"short row",
         "KEY,english,korean\r\n"
         "a,Alpha,알파\r\n"
         "\r\n"
         "b,Beta\r\n"
         "c,Gamma,\r\n",
         {"Local/Test line 4: the row 'b' has 2 of the 3 columns"},
         {{"b", "Beta"}, {"c", "Gamma"}}},
        {"closed quote over two lines",
         "KEY,english,korean\n"
         "a,\"two\n"
         "lines\",둘\n"
         "b,Beta,베타\n",
         {},
         {{"a", "two\nlines"}, {"b", "Beta"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the warnings of one table are not counted for the next.
        engine::LogCapture log;
        // The second argument is the name that the warnings put before the line number.
        ASSERT_TRUE(Localization::LoadCSV(c.table, "Local/Test"));
        ASSERT_TRUE(Localization::SelectLanguage("english"));
        // Compares the exact number, so a surplus warning fails the test too, which the text
        // checks alone would miss.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), int(c.warnings.size()));
        for (const char* w : c.warnings) EXPECT_TRUE(log.Contains(w)) << w;
        for (auto [key, text] : c.texts) EXPECT_EQ(Localization::Get(key), text) << key;
    }
}
