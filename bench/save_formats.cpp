// Saving and loading the game's late-game progress (LateGameProgress.h: about
// 1,000 cells, 300 units and 50 planets in each game and a hangar of designs),
// in its save envelope. Write is serialise + encipher + file write; read is
// file read + decipher + deserialise. The same is timed through Mono's
// BinaryFormatter and DES provider (save_formats_peer.cs, compiled with mcs when
// the benchmark starts), shown as the counters peer_ms and x_faster (peer time /
// our time). The peer has no copy of the records: it reads what our writer
// wrote and saves it back; peer_same is 1 when our reader takes the peer's save
// for the same progress (rewritten, it gives our bytes again).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LateGameProgress.h"
#include "engine/core/Log.h"
#include "engine/services/DesCipher.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"
#include "framework/FileData.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using QXPackage::FileData;

// A fixed benchmark key, not the game's.
constexpr const char* kKey = "bench-k1";
constexpr const char* kIv = "bench-iv";

std::shared_ptr<FileData> MakeLateGame() {
    auto envelope = std::make_shared<FileData>(benchprogress::LateGame());
    envelope->readTime = engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
    envelope->writeTime = envelope->readTime.AddSeconds(600);
    return envelope;
}

const std::shared_ptr<FileData>& LateGame() {
    static auto graph = MakeLateGame();
    return graph;
}

const fs::path& WorkDir() {
    static fs::path dir = [] {
        auto d = fs::temp_directory_path() / ("vorlane_bench_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    bytes.resize(size_t(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    bool ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return ok;
}

bool OnPath(const char* tool) {
    std::stringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

int Run(std::vector<std::string> args, const fs::path& output) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PeerTimes {
    bool ok = false;
    double writeMs = 0, readMs = 0;
    int types = 0;      // classes the peer made at run time
    bool same = false;  // our reader takes the peer's save for the same progress
    std::string note;
};

// Times the same graph through Mono once, the first time it is asked for.
const PeerTimes& Peer() {
    static PeerTimes times = [] {
        PeerTimes t;
        if (!OnPath("mono") || !OnPath("mcs")) {
            t.note = "peer: mono or mcs not installed";
            return t;
        }
        const fs::path exe = WorkDir() / "SavePeer.exe";
        const fs::path source = fs::path(VORLANE_BENCH_DIR) / "save_formats_peer.cs";
        std::vector<uint8_t> plain;
        engine::NrbfWriter::Write(LateGame(), plain);
        WriteFile(WorkDir() / "graph.nrbf", plain);
        if (Run({"mcs", "-nologo", "-optimize+", "-out:" + exe.string(), source.string()},
                WorkDir() / "mcs.txt") != 0) {
            t.note = "peer: mcs failed";
            return t;
        }
        const fs::path out = WorkDir() / "peer.txt";
        const fs::path written = WorkDir() / "peer.nrbf";
        if (Run({"mono", exe.string(), (WorkDir() / "graph.nrbf").string(),
                 (WorkDir() / "peer.bytes").string(), kKey, kIv, "30", written.string()},
                out) != 0) {
            t.note = "peer: mono run failed";
            return t;
        }
        std::ifstream in(out);
        std::string key;
        while (in >> key) {
            if (key == "write_ms") in >> t.writeMs;
            if (key == "read_ms") in >> t.readMs;
            if (key == "types") in >> t.types;
        }
        t.ok = t.writeMs > 0 && t.readMs > 0;
        if (!t.ok) t.note = "peer: no timings";
        // What the peer saved, read by us and written again, must be our bytes.
        std::vector<uint8_t> back, again;
        std::shared_ptr<FileData> envelope;
        engine::NrbfReader reader;
        if (ReadFile(written, back) && reader.Read(back, envelope) && envelope) {
            engine::NrbfWriter::Write(envelope, again);
            t.same = again == plain;
            if (!t.same) t.note = "peer: its save reads back as a different progress";
        } else {
            t.note = "peer: its save does not read back: " + reader.Error();
        }
        return t;
    }();
    return times;
}

void Report(benchmark::State& state, double peerMs, std::chrono::steady_clock::duration elapsed) {
    const PeerTimes& peer = Peer();
    if (!peer.ok) {
        state.SetLabel(peer.note);
        return;
    }
    const double oursMs =
        std::chrono::duration<double, std::milli>(elapsed).count() / double(state.iterations());
    state.counters["peer_ms"] = peerMs;
    state.counters["x_faster"] = peerMs / oursMs;
    state.counters["peer_types"] = peer.types;
    state.counters["peer_same"] = peer.same ? 1 : 0;
    if (!peer.note.empty()) state.SetLabel(peer.note);
}

void BM_SaveWrite(benchmark::State& state) {
    const auto& graph = LateGame();
    engine::DesCipher des(kKey, kIv);
    std::vector<uint8_t> plain, cipher;
    const fs::path path = WorkDir() / "save.bytes";
    Peer();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::NrbfWriter::Write(graph, plain);
        des.Encrypt(plain, cipher);
        WriteFile(path, cipher);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    state.counters["file_kb"] = double(cipher.size()) / 1024;
    Report(state, Peer().writeMs, elapsed);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

void BM_SaveRead(benchmark::State& state) {
    engine::DesCipher des(kKey, kIv);
    std::vector<uint8_t> plain, cipher;
    engine::NrbfWriter::Write(LateGame(), plain);
    des.Encrypt(plain, cipher);
    const fs::path path = WorkDir() / "load.bytes";
    WriteFile(path, cipher);
    Peer();
    engine::NrbfReader reader;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<uint8_t> file, bytes;
        ReadFile(path, file);
        des.Decrypt(file, bytes);
        std::shared_ptr<FileData> envelope;
        if (!reader.Read(bytes, envelope)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(envelope);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    Report(state, Peer().readMs, elapsed);
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMillisecond);

// The parts of a write, to see where the time goes.
void BM_Serialise(benchmark::State& state) {
    std::vector<uint8_t> plain;
    for (auto _ : state) engine::NrbfWriter::Write(LateGame(), plain);
    state.counters["kb"] = double(plain.size()) / 1024;
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_Deserialise(benchmark::State& state) {
    std::vector<uint8_t> plain;
    engine::NrbfWriter::Write(LateGame(), plain);
    engine::NrbfReader reader;
    for (auto _ : state) {
        std::shared_ptr<FileData> envelope;
        reader.Read(plain, envelope);
        benchmark::DoNotOptimize(envelope);
    }
}
BENCHMARK(BM_Deserialise)->Unit(benchmark::kMillisecond);

void BM_Encipher(benchmark::State& state) {
    std::vector<uint8_t> plain, cipher;
    engine::NrbfWriter::Write(LateGame(), plain);
    engine::DesCipher des(kKey, kIv);
    for (auto _ : state) des.Encrypt(plain, cipher);
}
BENCHMARK(BM_Encipher)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(WorkDir());
    return 0;
}
