/*
 * Makes a folder chosen by the caller the resource folder while the object lives. Files already in
 * it are kept, and the folder stays on disk afterwards.
 */
#include "engine/testing/ScopedResources.h"

#include <fstream>

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"

namespace engine::testing {

ScopedResources::ScopedResources(std::filesystem::path dir)
    : _dir(std::move(dir)), _previous(Paths::ResourceDir()) {
    std::filesystem::create_directories(_dir);
    Paths::SetResourceDir(_dir);
    Resources::ClearCache();
}

ScopedResources::~ScopedResources() {
    Paths::SetResourceDir(_previous);
    Resources::ClearCache();
}

void ScopedResources::Write(const std::string& relativeFile, const std::string& content) {
    auto path = _dir / relativeFile;
    std::filesystem::create_directories(path.parent_path());
    // The cache is not cleared here, so write a file before its first load.
    std::ofstream(path, std::ios::binary) << content;
}

void ScopedResources::Remove(const std::string& relativeFile) {
    // A file that does not exist is no error.
    std::filesystem::remove(_dir / relativeFile);
}

}  // namespace engine::testing
