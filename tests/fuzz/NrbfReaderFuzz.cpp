// libFuzzer target for the save-file reader: any bytes, read as an envelope and
// as a graph of any registered root, must give a clean result (no crash, no
// leak, no unbounded allocation). Built by run_fuzz_session.sh with clang; the
// plain driver FuzzReplayMain.cpp runs the same function under any compiler,
// linked with the whole game: there it also reads the bytes as the game's own
// save (an envelope around the real progress record) and as an enciphered save
// file, the way the game reads them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "tests/engine/services/NrbfTestRecords.h"

#ifdef VORLANE_FUZZ_GAME_RECORDS
#include "framework/FileManager.h"
#include "game/data/UserData.h"

namespace {

void ReadAsTheGame(std::span<const uint8_t> bytes) {
    using QXPackage::FileManager;
    // A body of the test records may hold a cycle: let the test set's releaser break it.
    auto release = [](const std::shared_ptr<QXPackage::FileData>& envelope) {
        if (!envelope) return;
        auto holder = std::make_shared<nrbftest::TestEnvelope>();
        holder->fileBody = envelope->fileBody;
        envelope->fileBody.Reset();
        nrbftest::Release(holder);
    };
    try {
        auto envelope = FileManager::DeserializeGraph<QXPackage::FileData>(bytes);
        if (envelope) (void)envelope->fileBody.As<QXPackage::Vorlane::UserData>();
        release(envelope);
    } catch (const QXPackage::SaveFileError&) {
    }
    try {
        release(FileManager::FromString(bytes));
    } catch (const QXPackage::SaveFileError&) {
    }
}

}  // namespace
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);  // a failed read logs a line; millions of them only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbftest::ReadUntrusted(std::span(data, size));
#ifdef VORLANE_FUZZ_GAME_RECORDS
    ReadAsTheGame(std::span(data, size));
#endif
    return 0;
}
