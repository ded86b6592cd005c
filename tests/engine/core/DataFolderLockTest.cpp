// One game per data folder: a second lock on a held folder is refused with the
// holder's process id, the lock goes with its holder, and a folder that cannot be
// used says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DataFolderLock.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;

TEST(DataFolderLock, ASecondInstanceOnTheSameFolderIsRefusedUntilTheFirstStops) {
    engine::testing::Harness h;
    const fs::path folder = h.dir() / "profile";
    std::string error;
    auto first = DataFolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";

    auto second = DataFolderLock::Acquire(folder, error);
    EXPECT_FALSE(second);
    EXPECT_EQ(error, "another instance of the game (process " + std::to_string(::getpid()) +
                         ") is using the data folder " + folder.string());

    // Another folder is free.
    EXPECT_TRUE(DataFolderLock::Acquire(h.dir() / "other", error)) << error;

    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(folder, error)) << error;
}

TEST(DataFolderLock, AFolderThatCannotBeUsedIsNamed) {
    engine::testing::Harness h;
    std::ofstream(h.dir() / "plain") << "x";
    struct Case {
        fs::path folder;
        const char* says;
    };
    const Case cases[] = {
        {h.dir() / "plain", "it is not a folder"},
        {h.dir() / "plain" / "below", "cannot be used"},
        {"/proc/vorlane-no-such-folder", "cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        std::string error;
        EXPECT_FALSE(DataFolderLock::Acquire(c.folder, error));
        EXPECT_NE(error.find("the data folder " + c.folder.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
