// The file sample: its record goes through the enciphered file "dataSample"
// and back; no file or a damaged one leaves the sample's values; the files
// directory opens as one file address.
#include "samples/sample/SampleMenuFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/FileManager.h"

namespace {

using QXPackage::FileManager;
using QXPackage::Sample::SampleMenuFile;

// The file manager and the resource paths are static, so the fixture points them into the
// harness's folder and puts them back afterwards.
class SampleFilesTest : public ::testing::Test {
protected:
    SampleFilesTest() {
        FileManager::ResetState();
        FileManager::SetFallbackPath((h.dir() / "files").string());
        // This folder is not created, so no generated resource can stand in for a missing sample
        // file.
        engine::Paths::SetGeneratedResourceDir(h.dir() / "no-generated");
    }
    ~SampleFilesTest() override {
        FileManager::ResetState();
        FileManager::SetFallbackPath("");
        engine::Paths::SetGeneratedResourceDir({});
    }
    SampleMenuFile* MakeSample() {
        auto* o = engine::SceneObject::Create("File");
        auto label = [&](const char* n) {
            return engine::SceneObject::Create(n, o->transform())->AddComponent<engine::Text>();
        };
        auto* a = label("A");
        auto* b = label("B");
        auto* s = label("Str");
        // The labels exist before the object is switched off, and the component is added and wired
        // while it is off. SetActive(true) then makes the sample read its file and fill the
        // labels, so MakeSample returns a sample that has already loaded.
        o->SetActive(false);
        auto* f = o->AddComponent<SampleMenuFile>();
        f->aText = a;
        f->bText = b;
        f->strText = s;
        o->SetActive(true);
        return f;
    }
    // The path is built anew at each call because it depends on the manager's current internal
    // path; the file on disk carries ".bytes" after the record's name.
    std::filesystem::path MainFile() const {
        return std::filesystem::path(FileManager::internalPath()) / "dataSample.bytes";
    }
    engine::testing::Harness h;
};

TEST_F(SampleFilesTest, ValuesGoThroughTheFileAndComeBack) {
    // A fixed seed makes the random values the same in each run.
    engine::Random::InitState(5);
    auto* first = MakeSample();
    EXPECT_TRUE(h.log.Contains("sample file \"dataSample\" is missing"));
    EXPECT_EQ(first->aText->text, "0");
    first->OnButtonChangeValue();
    ASSERT_EQ(first->data->str.size(), 15u);
    // The cast matters: isalnum is undefined for a negative char other than EOF.
    for (char c : first->data->str) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    EXPECT_LT(first->data->a, 100);
    // A copy of the record, kept to compare with what the second sample reads.
    auto shown = *first->data;
    first->OnButtonActInternalSave();
    ASSERT_TRUE(std::filesystem::exists(MainFile()));

    // With the cache emptied, the second sample has to read the file from disk and not the copy in
    // memory.
    FileManager::fileCache.clear();
    auto* second = MakeSample();
    EXPECT_EQ(second->data->a, shown.a);
    EXPECT_EQ(second->data->b.Value(), shown.b.Value());
    EXPECT_EQ(second->data->str, shown.str);
    EXPECT_EQ(second->strText->text, shown.str);
}

TEST_F(SampleFilesTest, ADamagedFileLeavesTheSamplesValuesAndSaysSo) {
    // The folder has to exist first: an ofstream does not create it, and the test would then meet
    // a missing file instead of a damaged one. The temporary stream closes at the end of its
    // statement, so the text is written before the sample reads.
    std::filesystem::create_directories(FileManager::internalPath());
    std::ofstream(MainFile(), std::ios::binary) << "not an enciphered file at all";
    auto* f = MakeSample();
    EXPECT_TRUE(h.log.Contains("cannot be read"));
    ASSERT_TRUE(f->data);
    EXPECT_EQ(f->data->a, 0);
    EXPECT_EQ(f->bText->text, "0");
}

TEST_F(SampleFilesTest, TheFilesDirectoryOpensAsOneFileAddressAndNothingElseDoes) {
    auto* f = MakeSample();
    // Counted beforehand, so the check holds even if addresses were opened earlier.
    size_t before = engine::Application::openedUrls().size();
    f->OnButtonOpenInternalPath();
    ASSERT_EQ(engine::Application::openedUrls().size(), before + 1);
    const std::string& url = engine::Application::openedUrls().back();
    EXPECT_EQ(url.rfind("file:///", 0), 0u);
    EXPECT_EQ(url.find(' '), std::string::npos);
    // A relative path and a folder that does not exist are refused, and so is a file address given
    // to OpenURL: local folders go through OpenLocalFolder.
    EXPECT_FALSE(engine::Application::OpenLocalFolder("relative/dir"));
    EXPECT_FALSE(engine::Application::OpenLocalFolder((h.dir() / "none").string()));
    engine::Application::OpenURL("file:///etc");
    EXPECT_TRUE(h.log.Contains("refusing to open address 'file:///etc'"));
    // The folder is created because only an existing one is accepted. In the address, the space
    // and the signs ; $ ( ) become %20, %3B, %24, %28 and %29, while the letter x stays.
    std::filesystem::create_directories(h.dir() / "a b;$(x)");
    EXPECT_TRUE(engine::Application::OpenLocalFolder((h.dir() / "a b;$(x)").string()));
    EXPECT_NE(engine::Application::openedUrls().back().find("a%20b%3B%24%28x%29"), std::string::npos);
}

}  // namespace
