// Where the running program's own data is: <prefix>/share/<its folder> beside
// <prefix>/bin, found from the executable's location so that an installed game,
// a moved install and the build tree (which has the same shape) all work without
// a path compiled in.
#pragma once

#include <filesystem>

namespace engine {

class InstallLayout {
public:
    // The first of ../share/<folder> and ../../share/<folder> from the executable's
    // folder that holds a resources folder; empty when there is none.
    static std::filesystem::path DataRoot();
    // The same search from any executable path (for tests).
    static std::filesystem::path DataRootFor(const std::filesystem::path& executable);
};

}  // namespace engine
