// Save files: the read chain main -> backup -> built-in default with its log
// lines, bodies of the wrong class, the safe write with its one retry, a write
// stopped between any two steps, the damaged main file kept aside, the cache
// rules, the directory and its fallback, and the cloud blob.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/Paths.h"
#include "engine/services/RegisterRecord.h"
#include "framework/FileManager.h"

namespace {

namespace fs = std::filesystem;
using QXPackage::FileData;
using QXPackage::FileManager;

struct SaveProbe {
    static constexpr std::string_view ClassName = "QXPackage.Tests.SaveProbe";
    int32_t turn = 0;
    std::string note;
    template <class V>
    void Fields(V& v) {
        v("turn", turn);
        v("note", note);
    }
};
struct OtherProbe {
    static constexpr std::string_view ClassName = "QXPackage.Tests.OtherProbe";
    int32_t turn = 0;
    template <class V>
    void Fields(V& v) {
        v("turn", turn);
    }
};
ENGINE_REGISTER_RECORD(SaveProbe);
ENGINE_REGISTER_RECORD(OtherProbe);

std::shared_ptr<FileData> Envelope(int turn) {
    auto probe = std::make_shared<SaveProbe>();
    probe->turn = turn;
    probe->note = "turn " + std::to_string(turn);
    return std::make_shared<FileData>(probe);
}

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileManager::ResetState();
        FileManager::SetFallbackPath((w.h.dir() / "fallback").string());
        // Only the test's own resources: not the default progress the build makes.
        engine::Paths::SetGeneratedResourceDir(w.h.dir() / "no-generated");
        dir = FileManager::internalPath();
    }
    void TearDown() override {
        FileManager::ResetState();
        FileManager::SetFallbackPath("");
        FileManager::ResetCipherSettings();
        engine::Paths::SetGeneratedResourceDir({});
    }

    fs::path Main() const { return dir / "progress.bytes"; }
    fs::path Copy() const { return dir / "progress_copy.bytes"; }
    fs::path Backup() const { return dir / "progress_backup.bytes"; }

    void WriteMain(int turn) { FileManager::EncryptAndSerialize(Main(), Envelope(turn)); }
    void WriteBackup(int turn) { FileManager::EncryptAndSerialize(Backup(), Envelope(turn)); }
    void WriteDefault(int turn) {
        auto bytes = FileManager::Encipher(FileManager::SerializeGraph(Envelope(turn)));
        w.WriteResource("data/progress.bytes", std::string(bytes.begin(), bytes.end()));
    }
    static void WriteRaw(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // What a fresh start would read: the turn of the progress, -1 for none.
    int ReadTurn() {
        FileManager::fileCache.clear();
        auto probe = FileManager::ReadFileBodyFromInternalPath<SaveProbe>("progress", false);
        return probe ? probe->turn : -1;
    }

    fwtest::FrameworkWorld w;
    fs::path dir;
};

// ---------------------------------------------------------------- the read chain

TEST_F(FileManagerTest, ReadChainFallsBackSourceBySourceWithItsLogLines) {
    struct Case {
        const char* what;
        bool main, mainDamaged, backup, defaultResource;
        int expectTurn;
        std::vector<const char*> lines;
        std::vector<const char*> absent;
    };
    const std::vector<Case> cases = {
        {"main file",
         true,
         false,
         true,
         true,
         1,
         {"읽기 : progress", "load progress  in file"},
         {"!!!! (0) load faile. try load backupFile"}},
        {"damaged main, backup",
         true,
         true,
         true,
         true,
         2,
         {"!!!! (0) load faile. try load backupFile", " file Exit : True",
          " file Length : ", "load progress  in file"},
         {"!!!! (1) load backup is failed"}},
        {"no main, no backup: default",
         false,
         false,
         false,
         true,
         3,
         {"!!!! (0) load faile. try load backupFile", " file Exit : False",
          "!!!! (1) load backup is failed. try original file in resources", "load progress  in file"},
         {" file Length : ", "!!!! (2)"}},
        {"nothing readable",
         true,
         true,
         false,
         false,
         -1,
         {"!!!! (1) load backup is failed. try original file in resources",
          "!!!! (2) load original resource is failed."},
         {"load progress  in file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileManager::ResetState();
        fs::remove(Main());
        fs::remove(Backup());
        fs::remove_all(w.h.dir() / "resources");
        engine::Resources::ClearCache();
        if (c.main) c.mainDamaged ? WriteRaw(Main(), "not a save at all") : WriteMain(1);
        if (c.backup) WriteBackup(2);
        if (c.defaultResource) WriteDefault(3);
        w.h.log.Clear();
        EXPECT_EQ(ReadTurn(), c.expectTurn);
        for (const char* line : c.lines) EXPECT_TRUE(w.h.log.Contains(line)) << line;
        for (const char* line : c.absent) EXPECT_FALSE(w.h.log.Contains(line)) << line;
        EXPECT_EQ(FileManager::fileCache.contains("progress"), c.expectTurn >= 0);
    }
}

TEST_F(FileManagerTest, DamagedTruncatedForeignAndHostileMainFilesFallThrough) {
    WriteDefault(3);
    WriteMain(1);
    const std::string good = FileText(Main());
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x5A;
    auto garbage = FileManager::Encipher(std::vector<uint8_t>(300, 0xEE));  // deciphers, but is no graph
    FileManager::SetCipherSettings("otherkey", "othervec");
    WriteMain(9);
    const std::string foreignKey = FileText(Main());
    FileManager::ResetCipherSettings();
    auto otherBody = std::make_shared<FileData>(std::make_shared<OtherProbe>());
    auto noBody = std::make_shared<FileData>();
    auto bytesOf = [](const std::shared_ptr<FileData>& d) {
        auto b = FileManager::Encipher(FileManager::SerializeGraph(d));
        return std::string(b.begin(), b.end());
    };

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut short", good.substr(0, good.size() - 5)},
        {"cut to whole blocks", good.substr(0, good.size() / 16 * 8)},
        {"a byte changed", flipped},
        {"empty", ""},
        {"another key", foreignKey},
        {"garbage that deciphers", std::string(garbage.begin(), garbage.end())},
        {"a body of another class", bytesOf(otherBody)},
        {"an envelope without body", bytesOf(noBody)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteRaw(Main(), bytes);
        w.h.log.Clear();
        EXPECT_EQ(ReadTurn(), 3);
        EXPECT_TRUE(w.h.log.Contains("progress: the main file")) << "the log says what failed";
        EXPECT_TRUE(w.h.log.Contains("progress was read from the built-in default data/progress"));
    }
}

TEST_F(FileManagerTest, FirstRunReadsTheDefaultStampsItAndTheNextWriteMakesTheMainFile) {
    WriteDefault(3);
    engine::WallClock::SetProvider([] { return engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7); });
    auto data = FileManager::ReadFileDataFromInternalPath("progress", false);
    engine::WallClock::SetProvider(nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->readTime, engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(FileManager::fileCache.find("progress")->second, data);
    EXPECT_FALSE(fs::exists(Main()));

    EXPECT_TRUE(FileManager::WriteCacheToInternalPath("progress", true, false));
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Copy())) << "the copy is renamed over the main file";
    EXPECT_EQ(fs::status(Main()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadTurn(), 3);
}

TEST_F(FileManagerTest, ReadingWithBackupWritesTheBackupFile) {
    WriteMain(4);
    ASSERT_TRUE(FileManager::ReadFileDataFromInternalPath("progress", true));
    fs::remove(Main());
    EXPECT_EQ(ReadTurn(), 4);
    EXPECT_TRUE(w.h.log.Contains(" file Exit : True"));
}

TEST_F(FileManagerTest, UnsafeNamesAreRefused) {
    for (const char* name : {"../progress", "a/b", "", "..", "x\\y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileManager::ReadFileDataFromInternalPath(name, false));
        EXPECT_FALSE(FileManager::WriteFileDataToInternalPath(name, Envelope(1), true, true));
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "progress.bytes"));
}

// ---------------------------------------------------------------- the safe write

TEST_F(FileManagerTest, SafeWriteReplacesTheMainFileAndKeepsTheCheckField) {
    WriteMain(1);
    auto data = Envelope(2);
    data->correctField = "cc";
    w.h.log.Clear();
    EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("progress", data, true, false));
    EXPECT_EQ(data->correctField, "cc");
    EXPECT_TRUE(w.h.log.Contains("write phase end"));
    EXPECT_FALSE(FileManager::fileCache.contains("progress")) << "no cache update asked";
    EXPECT_EQ(ReadTurn(), 2);

    EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("progress", Envelope(5), true, true));
    EXPECT_TRUE(FileManager::fileCache.contains("progress"));
}

TEST(FileManagerCheckField, RunsFromEmptyToElevenCharactersThenStartsAgain) {
    EXPECT_EQ(FileManager::NextCorrectField(""), "c");
    EXPECT_EQ(FileManager::NextCorrectField("cc"), "ccc");
    EXPECT_EQ(FileManager::NextCorrectField(std::string(10, 'c')), std::string(11, 'c'));
    EXPECT_EQ(FileManager::NextCorrectField(std::string(11, 'c')), "c");
}

TEST_F(FileManagerTest, AFailedCheckIsRetriedOnceWithAChangedCheckField) {
    struct Case {
        std::string before, after;
    };
    for (const Case& c : std::vector<Case>{{"", "c"}, {std::string(11, 'c'), "c"}, {"cc", "ccc"}}) {
        SCOPED_TRACE(c.before);
        WriteMain(1);
        int damaged = 0;
        FileManager::stopHook = [&](FileManager::WriteStep step) {
            if (step == FileManager::WriteStep::CopyWritten) {
                WriteRaw(Copy(), "scrambled on the way to the disk");
                ++damaged;
            }
            return true;
        };
        auto data = Envelope(2);
        data->correctField = c.before;
        w.h.log.Clear();
        EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("progress", data, true, false));
        EXPECT_EQ(damaged, 1);
        EXPECT_EQ(data->correctField, c.after);
        EXPECT_TRUE(w.h.log.Contains("!!!! (0) write is failed <- check after write phase"));
        FileManager::stopHook = nullptr;
        EXPECT_EQ(ReadTurn(), 2);
        auto written = FileManager::ReadFileDataFromPath(Main());
        ASSERT_TRUE(written);
        EXPECT_EQ(written->correctField, c.after) << "the retry wrote the changed field";
    }
}

TEST_F(FileManagerTest, WhenTheRetryFailsTooTheMainFileIsUntouched) {
    WriteMain(1);
    const std::string before = FileText(Main());
    FileManager::stopHook = [&](FileManager::WriteStep step) {
        if (step == FileManager::WriteStep::CopyWritten || step == FileManager::WriteStep::CopyRewritten)
            WriteRaw(Copy(), "bad disk");
        return true;
    };
    EXPECT_FALSE(FileManager::WriteFileDataToInternalPath("progress", Envelope(2), true, true));
    EXPECT_TRUE(w.h.log.Contains("!!!! (1) write is failed <- check after write error recover phase"));
    EXPECT_FALSE(FileManager::fileCache.contains("progress"));
    EXPECT_EQ(FileText(Main()), before);
    EXPECT_FALSE(fs::exists(Copy())) << "a copy that failed its check is removed";
    FileManager::stopHook = nullptr;
    EXPECT_EQ(ReadTurn(), 1);
}

TEST_F(FileManagerTest, WithoutTheCheckADamagedCopyStillReplacesTheMainFile) {
    // The check is what protects the main file; without it nothing reads the copy back.
    WriteMain(1);
    FileManager::stopHook = [&](FileManager::WriteStep step) {
        if (step == FileManager::WriteStep::CopyWritten) WriteRaw(Copy(), "bad disk");
        return true;
    };
    EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("progress", Envelope(2), false, false));
    FileManager::stopHook = nullptr;
    EXPECT_EQ(ReadTurn(), -1);
}

TEST_F(FileManagerTest, AWriteStoppedBetweenAnyTwoStepsLeavesTheOldProgressReadable) {
    using Step = FileManager::WriteStep;
    for (Step stop : {Step::CopyHalfWritten, Step::CopyWritten, Step::CopyChecked, Step::MainReplaced}) {
        SCOPED_TRACE(int(stop));
        WriteMain(1);
        FileManager::stopHook = [stop](Step step) { return step != stop; };
        EXPECT_FALSE(FileManager::WriteFileDataToInternalPath("progress", Envelope(2), true, false));
        FileManager::stopHook = nullptr;
        EXPECT_EQ(ReadTurn(), 1);
        // The next write after the "restart" goes through.
        EXPECT_TRUE(FileManager::WriteFileDataToInternalPath("progress", Envelope(3), true, false));
        EXPECT_EQ(ReadTurn(), 3);
    }
}

TEST_F(FileManagerTest, ADamagedMainFileIsKeptAsideBeforeTheFirstSaveReplacesIt) {
    WriteDefault(3);
    WriteRaw(Main(), "a save damaged by a crash");
    ASSERT_EQ(ReadTurn(), 3);

    // Stopped right after keeping it aside: the damaged file is still the main file too.
    FileManager::stopHook = [](FileManager::WriteStep s) {
        return s != FileManager::WriteStep::MainKeptAside;
    };
    EXPECT_FALSE(FileManager::WriteCacheToInternalPath("progress", true, false));
    FileManager::stopHook = nullptr;
    EXPECT_EQ(FileText(Main()), "a save damaged by a crash");

    EXPECT_TRUE(FileManager::WriteCacheToInternalPath("progress", true, false));
    EXPECT_TRUE(FileManager::WriteCacheToInternalPath("progress", true, false));
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("progress_damaged_")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 2u) << "one from the stopped write, one from the first save; none after";
    for (auto& p : aside) EXPECT_EQ(FileText(p), "a save damaged by a crash");
    EXPECT_EQ(ReadTurn(), 3);
}

TEST_F(FileManagerTest, WritesWithoutAnEnvelopeOrCacheEntryChangeNoFile) {
    EXPECT_FALSE(FileManager::WriteFileDataToInternalPath("progress", nullptr, true, true));
    EXPECT_TRUE(w.h.log.Contains("!!!! (3) fileData is not exist!"));
    EXPECT_FALSE(FileManager::WriteCacheToInternalPath("progress", true, false));
    EXPECT_TRUE(w.h.log.Contains("!!!! (0) cache is not exist!"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(FileManagerTest, AnUnwritableDirectoryFailsWithTheStorageMessage) {
    FileManager::interalPathCache = (w.h.dir() / "missing" / "deeper").string();
    EXPECT_FALSE(FileManager::WriteFileDataToInternalPath("progress", Envelope(1), true, false));
    EXPECT_TRUE(w.h.log.Contains("!!!! (4) write is failed  <- check your storage (0)"));
}

// ---------------------------------------------------------------- cache, paths and lower level

TEST_F(FileManagerTest, CacheRules) {
    auto first = Envelope(1);
    FileManager::InsertFileDataToCache("progress", first);
    FileManager::InsertFileDataToCache("progress", Envelope(2));
    EXPECT_TRUE(w.h.log.Contains("data is exist already!"));
    EXPECT_EQ(FileManager::GetFileData("progress"), first) << "the cached envelope itself";
    EXPECT_EQ(FileManager::ReadFileDataFromInternalPathOrCache("progress", false), first);
    EXPECT_TRUE(w.h.log.Contains("load progress in cache"));

    WriteMain(7);
    w.h.log.Clear();
    auto fromFile = FileManager::GetFileData2("progress");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->fileBody.As<SaveProbe>()->turn, 7);
    EXPECT_EQ(fromFile->readTime, engine::DateTime{}) << "GetFileData2 stamps nothing";
    EXPECT_FALSE(w.h.log.Contains("읽기"));
    EXPECT_FALSE(w.h.log.Contains("load progress"));
    EXPECT_EQ(FileManager::GetFileData("progress"), first);
}

TEST_F(FileManagerTest, ResourceReadsAndPathReads) {
    EXPECT_FALSE(FileManager::ReadFileDataFromResources("progress"));
    EXPECT_TRUE(w.h.log.Contains("!!!! no Resource data "));
    EXPECT_FALSE(FileManager::ReadFileBodyFromResources<SaveProbe>("progress"));
    EXPECT_TRUE(w.h.log.Contains("error read resource file"));
    WriteDefault(3);
    auto data = FileManager::ReadFileDataFromResources("progress");
    ASSERT_TRUE(data);
    EXPECT_EQ(FileManager::fileCache.find("progress")->second, data);

    const fs::path elsewhere = w.h.dir() / "elsewhere.bytes";
    auto env = Envelope(8);
    FileManager::WriteFileDataToPath(elsewhere, *env);
    EXPECT_TRUE(w.h.log.Contains("저장하기 : "));
    EXPECT_NE(env->writeTime, engine::DateTime{});
    EXPECT_EQ(FileManager::ReadFileBodyFromPath<SaveProbe>(elsewhere)->turn, 8);
    EXPECT_FALSE(FileManager::ReadFileDataFromPath(w.h.dir() / "none.bytes"));
    EXPECT_TRUE(w.h.log.Contains("!!!!!! (0) read failed  <- check your storage"));
    EXPECT_THROW(FileManager::DecryptAndDeserialize<FileData>(w.h.dir() / "none.bytes"),
                 QXPackage::SaveFileError);

    WriteMain(1);
    FileManager::DeleteFileInInternalPath("progress");
    EXPECT_FALSE(fs::exists(Main()));
}

TEST_F(FileManagerTest, TheDirectoryIsAskedOnlyWhileNotCachedAndFallsBackOnAnError) {
    w.h.log.Clear();
    FileManager::interalPathCache = "/somewhere/cached";
    EXPECT_EQ(FileManager::internalPath(), "/somewhere/cached");
    EXPECT_FALSE(w.h.log.Contains("Got internal path: "));

    FileManager::interalPathCache.clear();
    EXPECT_EQ(FileManager::internalPath(), engine::Paths::DataDir().string());
    EXPECT_TRUE(w.h.log.Contains("Got internal path: " + engine::Paths::DataDir().string()));

    // A file where the directory should be.
    WriteRaw(w.h.dir() / "blocked", "x");
    engine::Paths::SetDataDir(w.h.dir() / "blocked" / "files");
    EXPECT_EQ(FileManager::internalPath(), (w.h.dir() / "fallback").string());
    EXPECT_TRUE(w.h.log.Contains("Using fallback path"));
    EXPECT_TRUE(fs::is_directory(w.h.dir() / "fallback"));
}

TEST_F(FileManagerTest, TheCipherSettingsAreNeverLogged) {
    WriteDefault(3);
    WriteRaw(Main(), "damaged");
    ReadTurn();
    FileManager::WriteCacheToInternalPath("progress", true, true);
    EXPECT_FALSE(FileManager::SetCipherSettings("short", "12345678"));
    for (const auto& line : w.h.log.Lines()) {
        EXPECT_EQ(line.text.find(FileManager::encryptKey1()), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(FileManager::encryptKey2()), std::string::npos) << line.text;
    }
}

// ---------------------------------------------------------------- background write and cloud blob

TEST_F(FileManagerTest, APreparedWriteHoldsTheRecordAsItWasWhenPrepared) {
    auto data = Envelope(1);
    FileManager::InsertFileDataToCache("progress", data);
    auto prepared = FileManager::PrepareCacheWrite("progress");
    ASSERT_TRUE(prepared);
    data->fileBody.As<SaveProbe>()->turn = 99;  // the game goes on while the worker writes
    FileManager::WriteOutcome outcome;
    std::thread worker([&] { outcome = FileManager::WritePrepared(*prepared, true); });
    worker.join();
    FileManager::FinishPreparedWrite(*prepared, outcome, data.get());
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(ReadTurn(), 1);
}

TEST_F(FileManagerTest, CloudBlobIsThePlainGraphOfThePayload) {
    auto probe = std::make_shared<SaveProbe>();
    probe->turn = 12;
    probe->note = "blob";
    auto blob = FileManager::ToByteArray(probe);
    ASSERT_GE(blob.size(), 17u);
    EXPECT_EQ(blob[0], 0) << "starts with the serialisation header, not ciphertext";
    const std::string text(blob.begin(), blob.end());
    EXPECT_NE(text.find("QXPackage.Tests.SaveProbe"), std::string::npos);
    EXPECT_EQ(text.find("QXPackage.FileData"), std::string::npos) << "no envelope";
    auto back = FileManager::ByteArrayToObject<SaveProbe>(blob);
    EXPECT_EQ(back->turn, 12);
    EXPECT_EQ(back->note, "blob");
    EXPECT_THROW(FileManager::ByteArrayToObject<OtherProbe>(blob), QXPackage::SaveFileError);
    const std::vector<uint8_t> junk(40, 7);
    EXPECT_THROW(FileManager::ByteArrayToObject<SaveProbe>(junk), QXPackage::SaveFileError);

    EXPECT_EQ(FileManager::StringToObject<SaveProbe>(FileManager::ToString(probe))->turn, 12);
}

TEST_F(FileManagerTest, EnvelopeBytesOfTheCacheReadBack) {
    EXPECT_FALSE(FileManager::ObjectToByteArray("progress"));
    FileManager::InsertFileDataToCache("progress", Envelope(6));
    auto bytes = FileManager::ObjectToByteArray("progress");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(FileManager::FromString(*bytes)->fileBody.As<SaveProbe>()->turn, 6);
    EXPECT_THROW(FileManager::FromString(std::vector<uint8_t>(16, 1)), QXPackage::SaveFileError);
}

}  // namespace
