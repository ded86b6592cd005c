// A plain driver for the fuzz target, for compilers without libFuzzer:
//   nrbf_fuzz_replay FILE|DIR...         runs every input once
//   nrbf_fuzz_replay --write-seeds DIR   writes the seed corpus (files our writer makes)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/NrbfWriter.h"
#include "tests/engine/services/NrbfTestRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;
using namespace nrbftest;

namespace {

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
    Release(graph);
}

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
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        fs::path p(argv[i]);
        if (fs::is_directory(p)) {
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
