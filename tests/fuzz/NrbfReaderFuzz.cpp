// libFuzzer target for the save-file reader: any bytes, read as an envelope and
// as a graph of any registered root, must give a clean result (no crash, no
// leak, no unbounded allocation). Built by run_fuzz_session.sh with clang; the
// plain driver FuzzReplayMain.cpp runs the same function under any compiler.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "tests/engine/services/NrbfTestRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);  // a failed read logs a line; millions of them only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbftest::ReadUntrusted(std::span(data, size));
    return 0;
}
