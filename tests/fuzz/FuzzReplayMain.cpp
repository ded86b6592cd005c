// A plain driver for the fuzz target, for compilers without libFuzzer:
//   nrbf_fuzz_replay FILE|DIR...         runs every input once
//   nrbf_fuzz_replay --write-seeds DIR   writes the seed corpus (files our writer
//                                        makes, and the game's built-in progress
//                                        as a plain graph and as its enciphered file)
//   nrbf_fuzz_replay --mutate DIR N      N seeded mutations of the files in DIR
//                                        (bit flips, byte runs, cuts, splices), each
//                                        run as it is and enciphered
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/services/NrbfWriter.h"
#include "framework/FileManager.h"
#include "tests/engine/services/NrbfTestRecords.h"

// Calls the libFuzzer entry points from an ordinary main, so inputs can be run without the
// library. main picks one of three jobs: write seed files, run mutations of a directory's files,
// or replay the given files and directories. Seeds are written without touching the target; the
// other two jobs initialise it first and then hand it one byte buffer at a time. The seed
// directory links the jobs, as its files can serve as input to both others.
extern "C" int LLVMFuzzerInitialize(int*, char***);
// Callers here ignore the result, so the totals printed count inputs run, not inputs accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;
using namespace nrbftest;

namespace {

// A root that the writer refuses leaves no file and no message. The temporary stream is closed at
// the end of its statement, so the file is complete on return.
template <class T>
void Seed(const fs::path& dir, const char* name, const std::shared_ptr<T>& root) {
    std::vector<uint8_t> bytes;
    if (!engine::NrbfWriter::Write(root, bytes)) return;
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteSeeds(const fs::path& dir) {
    fs::create_directories(dir);
    auto graph = MakePeerGraph();
    Seed(dir, "peer_graph", graph);
    auto progress = graph->fileBody.As<TestProgress>();
    Seed(dir, "progress", progress);
    // Parts of the progress are also written as roots of their own, which gives the mutations
    // smaller starting files.
    Seed(dir, "design", progress->_spaceUnitAll["ship_Frigate_1"]);
    Seed(dir, "side", progress->_player);
    Seed(dir, "primitives", progress->_sample);
    auto chain = std::make_shared<TestLink>();
    chain->_next = std::make_shared<TestLink>();
    chain->_next->_n = 1;
    Seed(dir, "chain", chain);
    auto empty = std::make_shared<TestEnvelope>();
    empty->fileBody = engine::Boxed(std::make_shared<TestProgress>());
    Seed(dir, "empty_progress", empty);
    // Comes after the last seed taken from the graph, since progress and its parts are reached
    // through it.
    Release(graph);
    // The game's own progress, as the build made it.
    const fs::path builtIn = engine::Paths::GeneratedResourceDir() / "data" / "userData.bytes";
    std::ifstream in(builtIn, std::ios::binary);
    std::vector<uint8_t> cipher{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened also reads as empty, so both cases end here, with the seeds
    // above already written.
    if (cipher.empty()) {
        std::fprintf(stderr, "no built-in progress at %s: its seeds are left out\n", builtIn.c_str());
        return;
    }
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write("userData_enciphered", cipher);
    try {
        // Decipher runs before write opens its file, so a throw leaves no empty userData_plain
        // behind; the enciphered seed is already saved.
        write("userData_plain", QXPackage::FileManager::Decipher(cipher));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the built-in progress does not decipher: %s\n", e.what());
    }
}

std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Mutate(const fs::path& dir, int rounds) {
    std::vector<std::vector<uint8_t>> seeds;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) seeds.push_back(ReadAll(e.path()));
    // Directory order is unspecified. Sorting by content, together with the fixed generator seed,
    // makes the same files and round count give the same mutations again.
    std::sort(seeds.begin(), seeds.end());
    if (seeds.empty()) return 1;
    std::mt19937 rng(12345);
    // Gives 0 to n - 1, and 0 for an empty range, which avoids a remainder by zero.
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    for (int round = 0; round < rounds; ++round) {
        std::vector<uint8_t> b = seeds[pick(seeds.size())];
        // One to four edits, ending early if a cut leaves nothing to edit.
        for (int edits = 1 + int(pick(4)); edits > 0 && !b.empty(); --edits) {
            switch (pick(5)) {
                case 0:
                    b[pick(b.size())] ^= uint8_t(1u << pick(8));
                    break;
                case 1: {
                    // The run is 1 to 8 bytes but stops at the end: in 10 bytes, starting at 7, it
                    // is at most 3.
                    size_t at = pick(b.size()), n = std::min(b.size() - at, 1 + pick(8));
                    uint8_t v = uint8_t(rng());
                    std::fill_n(b.begin() + std::ptrdiff_t(at), n, v);
                    break;
                }
                case 2:
                    // The new length is always below the old one and may be 0.
                    b.resize(pick(b.size()));
                    break;
                case 3: {
                    const auto& other = seeds[pick(seeds.size())];
                    // An empty seed gives from 0 and n 0, so nothing is inserted. The source lies
                    // in seeds, not in b, so growing b cannot invalidate it.
                    size_t from = pick(other.size()), n = std::min(other.size() - from, 1 + pick(64));
                    size_t at = pick(b.size());
                    b.insert(b.begin() + std::ptrdiff_t(at), other.begin() + std::ptrdiff_t(from),
                             other.begin() + std::ptrdiff_t(from + n));
                    break;
                }
                default: {  // a length or count field grown large
                    size_t at = pick(b.size() >= 4 ? b.size() - 3 : 1);
                    // Changes the top byte of a little-endian 32-bit value and keeps its sign bit
                    // clear: 0x40 there makes it at least 1,073,741,824. With 10 bytes, at is 0 to
                    // 6, so at + 3 stays within 9.
                    if (b.size() >= 4) b[at + 3] = uint8_t(rng() & 0x7F);
                    break;
                }
            }
        }
        LLVMFuzzerTestOneInput(b.data(), b.size());
        try {
            // The same mutated bytes go in a second time in enciphered form. If enciphering
            // throws, the loop goes on to the next round.
            auto cipher = QXPackage::FileManager::Encipher(b);
            LLVMFuzzerTestOneInput(cipher.data(), cipher.size());
        } catch (const std::exception&) {
        }
    }
    std::printf("%d mutations run\n", rounds);
    return 0;
}

// Returns false only when the file cannot be opened; an empty file is still run, with size 0.
bool Replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        WriteSeeds(argv[2]);
        return 0;
    }
    // Gets the addresses of argc and argv, as libFuzzer allows it to change them, so the arguments
    // are read again below.
    LLVMFuzzerInitialize(&argc, &argv);
    if (argc == 4 && std::string(argv[1]) == "--mutate") return Mutate(argv[2], std::stoi(argv[3]));
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            // Takes the directory's own files, not those in subdirectories. One that cannot be
            // opened adds 0 to the count, while a path named on the command line stops the run
            // with status 1.
            for (auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) inputs += Replay(e.path());
        } else if (!Replay(p)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return 0;
}
