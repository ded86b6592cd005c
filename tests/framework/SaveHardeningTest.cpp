// Save files against what grows or stands in their way: a small file whose shared
// strings expand far beyond its size, a progress grown past what a save may hold,
// a folder or special file at the save path, and a files directory that cannot be
// used while the fallback is off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/NetArray.h"
#include "engine/core/Paths.h"
#include "engine/services/NrbfFormat.h"
#include "engine/services/RegisterRecord.h"
#include "framework/FileManager.h"

namespace {

namespace fs = std::filesystem;
using QXPackage::FileData;
using QXPackage::FileManager;
using Bytes = std::vector<uint8_t>;

struct NamesProbe {
    static constexpr std::string_view ClassName = "QXPackage.Tests.NamesProbe";
    engine::NetArray<std::string> names;
    template <class V>
    void Fields(V& v) {
        v("names", names);
    }
};
ENGINE_REGISTER_RECORD(NamesProbe);

// A hand-made envelope around a NamesProbe whose names are `count` references to
// one string of `length` bytes: a few kilobytes on the disk, count * length in memory.
Bytes ExpandingEnvelope(uint32_t count, uint32_t length) {
    Bytes b;
    auto u8 = [&](uint8_t v) { b.push_back(v); };
    auto i32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i) u8(uint8_t(uint32_t(v) >> (8 * i)));
    };
    auto str = [&](std::string_view s) {
        for (size_t n = s.size();; n >>= 7) {  // 7-bit length prefix
            u8(uint8_t((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F) break;
        }
        b.insert(b.end(), s.begin(), s.end());
    };
    u8(0), i32(1), i32(-1), i32(1), i32(0);  // header, root 1
    u8(12), i32(2), str(engine::NrbfLibraryName());
    u8(5), i32(1), str("QXPackage.FileData"), i32(4);
    str("correctField"), str("readTime"), str("writeTime"), str("fileBody");
    u8(1), u8(0), u8(0), u8(2), u8(13), u8(13), i32(2);
    u8(6), i32(3), str("");          // correctField
    i32(0), i32(0), i32(0), i32(0);  // readTime, writeTime
    u8(9), i32(4);                   // fileBody -> object 4
    u8(5), i32(4), str(NamesProbe::ClassName), i32(1), str("names"), u8(6), i32(2);
    u8(9), i32(10);  // names -> array 10
    u8(6), i32(11), str(std::string(length, 'x'));
    u8(17), i32(10), i32(int32_t(count));
    for (uint32_t i = 0; i < count; ++i) u8(9), i32(11);
    u8(11);
    return b;
}

class SaveHardeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileManager::ResetState();
        FileManager::SetFallbackPath((w.h.dir() / "fallback").string());
        engine::Paths::SetGeneratedResourceDir(w.h.dir() / "no-generated");
        dir = FileManager::internalPath();
    }
    void TearDown() override {
        FileManager::ResetState();
        FileManager::SetFallbackPath("");
        FileManager::SetFallbackAllowed(true);
        engine::Paths::SetGeneratedResourceDir({});
    }

    fs::path Main() const { return dir / "progress.bytes"; }
    fs::path Copy() const { return dir / "progress_copy.bytes"; }

    std::shared_ptr<NamesProbe> Read() {
        FileManager::fileCache.clear();
        return FileManager::ReadFileBodyFromInternalPath<NamesProbe>("progress", false);
    }
    bool Save(std::shared_ptr<NamesProbe> probe) {
        return FileManager::WriteFileDataToInternalPath("progress", std::make_shared<FileData>(probe), true,
                                                        true);
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::shared_ptr<NamesProbe> Probe(std::vector<std::string> names) {
        auto p = std::make_shared<NamesProbe>();
        p->names.assign(names.begin(), names.end());
        return p;
    }

    fwtest::FrameworkWorld w;
    fs::path dir;
};

TEST_F(SaveHardeningTest, AFileWhoseSharedStringsExpandIsRefusedAndTheNextSaveSucceeds) {
    // 2000 references to one 100 KB string: about 110 KB on the disk, 200 MB once built.
    const Bytes plain = ExpandingEnvelope(2000, 100'000);
    ASSERT_LT(plain.size(), 120'000u);
    const Bytes cipher = FileManager::Encipher(plain);
    std::ofstream(Main(), std::ios::binary)
        .write(reinterpret_cast<const char*>(cipher.data()), std::streamsize(cipher.size()));

    EXPECT_EQ(Read(), nullptr);
    // Refused once the text built reaches four times the input and a megabyte, long
    // before the expansion: the memory it takes stays near the file's size.
    const uint64_t budget = 4 * plain.size() + (1u << 20);
    EXPECT_TRUE(w.h.log.Contains(
        fmt::format("builds more than {} bytes of text from {} bytes", budget, plain.size())));

    // The next save is small, reads back, and sets the unreadable file aside.
    ASSERT_TRUE(Save(Probe({"a", "b"})));
    EXPECT_LT(fs::file_size(Main()), 4096u);
    auto back = Read();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->names.size(), 2u);
    EXPECT_FALSE(fs::exists(Copy()));
    int aside = 0;
    for (auto& f : Files()) aside += f.string().starts_with("progress_damaged_") ? 1 : 0;
    EXPECT_EQ(aside, 1);

    // The same file under the budget (a handful of references) still reads.
    const Bytes small = ExpandingEnvelope(5, 1000);
    const Bytes smallCipher = FileManager::Encipher(small);
    std::ofstream(Main(), std::ios::binary)
        .write(reinterpret_cast<const char*>(smallCipher.data()), std::streamsize(smallCipher.size()));
    back = Read();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->names.size(), 5u);
    EXPECT_EQ(back->names[4].size(), 1000u);
}

TEST_F(SaveHardeningTest, AProgressLargerThanTheReaderTakesIsNotWrittenAndLeavesNoCopy) {
    ASSERT_TRUE(Save(Probe({"kept"})));
    const auto before = fs::file_size(Main());
    // 17 strings of a megabyte: over the 16 MB a save may hold.
    std::vector<std::string> names(17, std::string((1u << 20) - 64, 'y'));
    w.h.log.Clear();
    EXPECT_FALSE(Save(Probe(names)));
    EXPECT_TRUE(w.h.log.Contains("more than the 16777216 a save may hold; it is not written"));
    EXPECT_FALSE(fs::exists(Copy()));
    EXPECT_EQ(fs::file_size(Main()), before);
    auto back = Read();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->names[0], "kept");
}

TEST_F(SaveHardeningTest, AFolderOrSpecialFileAtTheSavePathIsNamedAndMovedAsideWhole) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"folder",
         [](const fs::path& p) {
             fs::create_directories(p / "inside");
             std::ofstream(p / "inside" / "keep.txt") << "mine";
         },
         "is a folder, not a save file"},
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a named pipe, not a save file"},
        {"dangling link", [](const fs::path& p) { fs::create_symlink("nowhere.bytes", p); },
         "is a link to nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileManager::ResetState();
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(Main());
        w.h.log.Clear();
        EXPECT_EQ(Read(), nullptr);
        EXPECT_TRUE(w.h.log.Contains(Main().string() + " " + c.says)) << c.says;
        EXPECT_FALSE(w.h.log.Contains("does not exist\n"));

        ASSERT_TRUE(Save(Probe({"new"})));
        EXPECT_TRUE(w.h.log.Contains("; it is moved aside to progress_damaged_"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Main())));
        fs::path aside;
        for (auto& f : Files()) {
            if (f.string().starts_with("progress_damaged_")) aside = dir / f;
        }
        ASSERT_FALSE(aside.empty());
        if (std::string(c.what) == "folder") {
            EXPECT_TRUE(fs::exists(aside / "inside" / "keep.txt"));
        }
        EXPECT_FALSE(fs::exists(Copy()));
        auto back = Read();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->names[0], "new");
    }
}

TEST_F(SaveHardeningTest, AnUnusableFilesDirectoryNeverFallsBackWhenTheFallbackIsOff) {
    std::ofstream(w.h.dir() / "blocked") << "x";
    engine::Paths::SetDataDir(w.h.dir() / "blocked" / "files");
    FileManager::SetFallbackAllowed(false);
    FileManager::interalPathCache.clear();
    w.h.log.Clear();
    EXPECT_EQ(FileManager::internalPath(), "");
    EXPECT_TRUE(w.h.log.Contains("the files directory cannot be used"));
    EXPECT_FALSE(w.h.log.Contains("Using fallback path"));

    EXPECT_FALSE(Save(Probe({"lost?"})));
    EXPECT_TRUE(w.h.log.Contains("there is no usable files directory; the save is not written"));
    EXPECT_EQ(Read(), nullptr);
    EXPECT_FALSE(fs::exists(w.h.dir() / "fallback" / "progress.bytes"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "progress.bytes"));
}

}  // namespace
