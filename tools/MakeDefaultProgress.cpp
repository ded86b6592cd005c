// Build-time maker of the built-in default progress, the resource "data/userData"
// that a first start reads when there is no save file: a new progress record run
// through its start-up defaults (designs, assignments, free modules, empty games)
// over the build's tables, wrapped in its envelope and enciphered with the save
// files' cipher settings. The first-run date and the attendance record are left
// out, so that the first start stamps its own day.
//     MakeDefaultProgress <output file>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "framework/FileManager.h"
#include "framework/ModelList.h"
#include "game/data/UserData.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using QXPackage::FileData;
    using QXPackage::FileManager;
    using QXPackage::Vorlane::UserData;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    QXPackage::ModelList<>::OnLoad();

    auto user = std::make_shared<UserData>();
    UserData::Instance = user;
    user->Init();
    user->_firstLoginDate = 0;
    user->_attRewardGetFlag.clear();
    user->_attRewardFlag.clear();

    const fs::path out = argv[1];
    const fs::path partial = out.string() + ".partial";
    try {
        fs::create_directories(out.parent_path());
        FileManager::EncryptAndSerialize(partial, std::make_shared<FileData>(user));
        auto back = FileManager::DecryptAndDeserialize<FileData>(partial);
        if (!back || !back->fileBody.Is<UserData>())
            throw QXPackage::SaveFileError("the written progress does not read back");
        fs::rename(partial, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeDefaultProgress: %s\n", e.what());
        std::error_code ec;
        fs::remove(partial, ec);
        return 1;
    }
    return 0;
}
