// Replays the inputs that once crashed or hung the save-file reader's fuzz
// target (tests/fuzz/regressions/): each must now read cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NrbfTestRecords.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(NrbfRegression, FormerFuzzCrashesReadCleanly) {
    const fs::path dir = fs::path(__FILE__).parent_path() / ".." / ".." / "fuzz" / "regressions";
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int replayed = 0;
    engine::Log::SetEnabled(false);
    for (auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        nrbftest::ReadUntrusted(bytes);
        ++replayed;
    }
    engine::Log::SetEnabled(true);
    RecordProperty("replayed", replayed);
}

}  // namespace
