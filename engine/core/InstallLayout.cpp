/*
 * Finds the data root by trying the data subfolder under each of the two folders above the
 * executable's own, and takes the first that holds a resources folder.
 */
#include "engine/core/InstallLayout.h"

#include "engine/core/AppIdentity.h"

namespace engine {
namespace {

// The build hands the data folder in; without it, the program's own folder name.
std::filesystem::path DataSubdir() {
#ifdef VORLANE_DATA_SUBDIR
    return VORLANE_DATA_SUBDIR;
#else
    return std::filesystem::path("share") / AppIdentity::Current().folderName;
#endif
}

}  // namespace

std::filesystem::path InstallLayout::DataRootFor(const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    const fs::path bin = executable.parent_path();
    // For /opt/game/bin/run this tries /opt/game first, then /opt.
    for (const fs::path& up : {bin.parent_path(), bin.parent_path().parent_path()}) {
        fs::path root = up / DataSubdir();
        std::error_code ec;
        if (fs::is_directory(root / "resources", ec)) return root;
    }
    return {};
}

std::filesystem::path InstallLayout::DataRoot() {
    // Worked out once per process; if the link cannot be read, the empty path is kept as well.
    static const std::filesystem::path root = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : DataRootFor(exe);
    }();
    return root;
}

}  // namespace engine
