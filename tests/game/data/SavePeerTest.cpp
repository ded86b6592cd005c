// A late-game save taken through Mono's BinaryFormatter and back: the peer of
// bench/save_formats (save_formats_peer.cs, compiled with mcs into the build
// folder) knows none of the game's records, makes them as real classes from what
// our writer wrote, loads the save and saves it again. Our reader must take that
// save for the same progress: written again by us, it gives our bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/LateGameProgress.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "framework/FileData.h"
#include "support/PeerFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using QXPackage::FileData;

using namespace peerfiles;

// Runs a program with its output in log; returns its exit code.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The source tree, from this file's name (relative names are the build folder's,
// where the test program lives).
fs::path SourceFile(const fs::path& relative) {
    fs::path self = __FILE__;
    if (self.is_relative()) self = fs::read_symlink("/proc/self/exe").parent_path() / self;
    return fs::weakly_canonical(self.parent_path() / relative);
}

TEST(SavePeer, OurReaderTakesTheLateGameSaveThatMonoWroteForTheSameProgress) {
    if (!OnPath("mono") || !OnPath("mcs"))
        GTEST_SKIP()
            << "mono or mcs is not installed (Debian: mono-runtime, mono-mcs): the save peer test is "
               "skipped";
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "save_peer";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "log.txt";
    const fs::path source = SourceFile("../../../bench/save_formats_peer.cs");
    ASSERT_TRUE(fs::exists(source)) << source;
    ASSERT_EQ(RunProgram({"mcs", "-nologo", "-out:" + (dir / "SavePeer.exe").string(), source.string()}, log),
              0)
        << ReadText(log);

    auto envelope = std::make_shared<FileData>(benchprogress::LateGame());
    envelope->readTime = engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
    envelope->writeTime = envelope->readTime.AddSeconds(600);
    std::vector<uint8_t> ours;
    ASSERT_TRUE(engine::NrbfWriter::Write(envelope, ours));
    WriteFile(dir / "ours.nrbf", ours);

    ASSERT_EQ(RunProgram({"mono", (dir / "SavePeer.exe").string(), (dir / "ours.nrbf").string(),
                          (dir / "scratch.bytes").string(), "bench-k1", "bench-iv", "0",
                          (dir / "peer.nrbf").string()},
                         log),
              0)
        << ReadText(log);
    const auto peer = ReadFile(dir / "peer.nrbf");
    ASSERT_FALSE(peer.empty());
    EXPECT_NE(peer, ours) << "the peer's save is the formatter's own, not a copy of ours";

    std::shared_ptr<FileData> back;
    engine::NrbfReader reader;
    ASSERT_TRUE(reader.Read(peer, back)) << reader.Error();
    ASSERT_TRUE(back);
    auto user = back->fileBody.As<QXPackage::Vorlane::UserData>();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetGridDataDic(0).size(), 1000u);
    EXPECT_EQ(user->GetSpaceUnitDataDic(1).size(), 300u);
    EXPECT_EQ(user->GetPlanetDataDic(1).size(), 50u);
    std::vector<uint8_t> again;
    ASSERT_TRUE(engine::NrbfWriter::Write(back, again));
    EXPECT_TRUE(again == ours) << "the progress read from the peer's save, written by us, differs from ours ("
                               << again.size() << " bytes against " << ours.size() << ")";
}

}  // namespace
