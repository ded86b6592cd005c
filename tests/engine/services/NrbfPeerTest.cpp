// The save format against a real .NET peer: Mono's BinaryFormatter and DES
// provider, driven by tests/engine/services/peer/NrbfPeer.cs, which is compiled
// with mcs into the build folder when the test runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NrbfTestRecords.h"
#include "engine/services/DesCipher.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "support/PeerFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace nrbftest;

constexpr const char* kKey = "abcdefgh";
constexpr const char* kIv = "12345678";

using namespace peerfiles;

// Gives each test a folder of its own with a freshly compiled peer program. Without mono or mcs
// the skip in SetUp keeps the test body from running.
class NrbfPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("mono") || !OnPath("mcs"))
            GTEST_SKIP() << "mono or mcs is not installed (Debian: mono-runtime, mono-mcs): the .NET peer "
                            "test is skipped";
        // Next to the test program, in the build folder.
        _dir = fs::read_symlink("/proc/self/exe").parent_path() / "nrbf_peer" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Output of an earlier run must go: the log is opened for appending, and an old dump could
        // pass for a new one.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        const fs::path source = fs::path(__FILE__).parent_path() / "peer" / "NrbfPeer.cs";
        ASSERT_TRUE(fs::exists(source)) << source;
        // The output name also becomes the assembly name, which the streams carry as their
        // library, so the program has to be called Vorlane.
        ASSERT_EQ(Run({"mcs", "-nologo", "-out:" + (_dir / "Vorlane.exe").string(), source.string()}), 0)
            << ReadText(_dir / "log.txt");
    }

    // Runs a program with its output in log.txt; returns its exit code.
    int Run(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string log = (_dir / "log.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Comes after the open, since it copies descriptor 1 to 2: errors then land in the same
        // log.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // A zone far from UTC shows a local time that the peer would shift.
        std::vector<std::string> env{"TZ=Asia/Seoul"};
        // An inherited TZ is left out, because with two entries the peer might see the wrong one.
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).substr(0, 3) != "TZ=") env.emplace_back(*e);
        std::vector<char*> envp;
        // Pointers are taken once env is complete; growing it later could move the strings and
        // leave them dangling.
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid;
        int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        // A peer killed by a signal gives -1, so a crash cannot look like exit code 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Mono(std::vector<std::string> args) {
        args.insert(args.begin(), {"mono", (_dir / "Vorlane.exe").string()});
        return Run(args);
    }

    fs::path _dir;
};

TEST_F(NrbfPeerTest, OurReaderReadsWhatDotNetWrote) {
    ASSERT_EQ(Mono({"write", _dir.string(), kKey, kIv}), 0) << ReadText(_dir / "log.txt");
    const std::string dotnetDump = ReadText(_dir / "cs.txt");
    const auto plain = ReadFile(_dir / "cs.nrbf");

    // Both sides build the same graph.
    auto expected = MakePeerGraph();
    // Compares the two graphs before any reading, so a difference in how they are built is not
    // mistaken for a reader fault.
    EXPECT_EQ(Dump(*expected), dotnetDump);

    std::shared_ptr<TestEnvelope> envelope;
    engine::NrbfReader reader;
    ASSERT_TRUE(reader.Read(plain, envelope)) << reader.Error();
    EXPECT_EQ(Dump(*envelope), dotnetDump);

    // Shared records and the planet-side cycle come back as one object each.
    auto p = envelope->fileBody.As<TestProgress>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_coin, p->_coinAlias);
    EXPECT_EQ(p->_coin, p->_observables[0]);
    auto frigate = p->_spaceUnitAll["ship_Frigate_1"];
    EXPECT_EQ(frigate, p->_equipmentStory[TestShipType::Frigate]);
    EXPECT_EQ(frigate, p->_debugList.front());
    EXPECT_EQ(frigate, p->_objects[0].As<TestDesign>());
    EXPECT_EQ(p->_player->_planets[1]->_owner, p->_player);
    EXPECT_EQ(p->_planetDic[2], p->_player->_planets[1]);
    // One design, 300 nulls, another design, 2 nulls and the first design again: 1 + 300 + 1 + 2 +
    // 1 = 305.
    EXPECT_EQ(p->_debugList.size(), 305u);
    EXPECT_EQ(p->_email, "");  // null in .NET

    // The same bytes enciphered by .NET's DES provider and by ours.
    engine::DesCipher des(kKey, kIv);
    std::vector<uint8_t> deciphered, enciphered;
    ASSERT_TRUE(des.Decrypt(ReadFile(_dir / "cs.des"), deciphered));
    EXPECT_EQ(deciphered, plain);
    ASSERT_TRUE(des.Encrypt(plain, enciphered));
    // With the same key, vector and padding DES gives the same output, so the files can be
    // compared byte for byte.
    EXPECT_EQ(enciphered, ReadFile(_dir / "cs.des"));
    Release(envelope);
    Release(expected);
}

// The opposite direction: the peer reads our plain and our enciphered file and dumps each as text.
// Both dumps have to equal ours, which ties the format of Dump to the one the peer prints.
TEST_F(NrbfPeerTest, DotNetReadsWhatOurWriterWrote) {
    auto graph = MakePeerGraph();
    std::vector<uint8_t> plain, enciphered;
    ASSERT_TRUE(engine::NrbfWriter::Write(graph, plain));
    ASSERT_TRUE(engine::DesCipher(kKey, kIv).Encrypt(plain, enciphered));
    WriteFile(_dir / "cpp.nrbf", plain);
    WriteFile(_dir / "cpp.des", enciphered);

    ASSERT_EQ(Mono({"read", (_dir / "cpp.nrbf").string(), (_dir / "plain.txt").string()}), 0)
        << ReadText(_dir / "log.txt");
    ASSERT_EQ(Mono({"read", (_dir / "cpp.des").string(), (_dir / "des.txt").string(), kKey, kIv}), 0)
        << ReadText(_dir / "log.txt");
    const std::string ours = Dump(*graph);
    EXPECT_EQ(ReadText(_dir / "plain.txt"), ours);
    EXPECT_EQ(ReadText(_dir / "des.txt"), ours);
    Release(graph);
}

}  // namespace
