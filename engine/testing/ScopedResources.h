// A private resource folder for a test: files written into it by resource path,
// made the resource folder while it lives (with the caches cleared on the way in
// and out), the previous folder restored afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

class ScopedResources {
public:
    explicit ScopedResources(std::filesystem::path dir);
    ~ScopedResources();
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    // Writes resources/<relativeFile> (with its extension, folders made as needed).
    void Write(const std::string& relativeFile, const std::string& content);
    void Remove(const std::string& relativeFile);
    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _previous;
};

}  // namespace engine::testing
