// A private resource folder for a test: files written into it are what
// Resources loads until the folder goes away and the previous folder is back.
#pragma once

#include <filesystem>
#include <string>

namespace engine::testing {

class ResourceFolder {
public:
    ResourceFolder();
    ~ResourceFolder();
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes resources/<path> (path with its extension, e.g. "Fsm/Demo.json").
    void Write(const std::string& path, const std::string& text);
    const std::filesystem::path& dir() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _previous;
};

}  // namespace engine::testing
