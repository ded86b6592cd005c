#include "engine/core/InstallLayout.h"

#ifndef VORLANE_DATA_SUBDIR
#define VORLANE_DATA_SUBDIR "share/vorlane"
#endif

namespace engine {

std::filesystem::path InstallLayout::DataRootFor(const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    const fs::path bin = executable.parent_path();
    for (const fs::path& up : {bin.parent_path(), bin.parent_path().parent_path()}) {
        fs::path root = up / VORLANE_DATA_SUBDIR;
        std::error_code ec;
        if (fs::is_directory(root / "resources", ec)) return root;
    }
    return {};
}

std::filesystem::path InstallLayout::DataRoot() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : DataRootFor(exe);
    }();
    return root;
}

}  // namespace engine
