/*
 * Redirects resource loading to a new temporary folder for the lifetime of the object. The cache
 * is cleared at each switch and after each Write, so a rewritten file is read afresh. Each object
 * restores the folder it found, so nested ones must end in reverse order.
 */
#include "engine/testing/ResourceFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/AppIdentity.h"
#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"

namespace engine::testing {

ResourceFolder::ResourceFolder() : _previous(Paths::ResourceDir()) {
    static std::atomic<int> counter{0};
    _dir =
        std::filesystem::temp_directory_path() / (AppIdentity::Current().folderName + "-res-" +
                                                  std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    Paths::SetResourceDir(_dir);
    Resources::ClearCache();
}

ResourceFolder::~ResourceFolder() {
    Paths::SetResourceDir(_previous);
    Resources::ClearCache();
    std::error_code ec;
    // A failed delete is ignored, as a destructor must not throw.
    std::filesystem::remove_all(_dir, ec);
}

void ResourceFolder::Write(const std::string& path, const std::string& text) {
    auto full = _dir / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    Resources::ClearCache();
}

}  // namespace engine::testing
