// Where the game finds its resources and keeps its files: the resource folder,
// the folder of resources the build generates (looked up after the resource
// folder), the files directory (saves) and the config directory (preferences).
#pragma once

#include <filesystem>

namespace engine {

class Paths {
public:
    // <prefix>_RESOURCES (see AppIdentity), else the resources of the install the
    // program runs from (InstallLayout); empty when there is none.
    static std::filesystem::path ResourceDir();
    static void SetResourceDir(std::filesystem::path dir);
    // Resources made at build time by tools/ (the built-in default progress):
    // <prefix>_GENERATED_RESOURCES, else the install's generated folder. A test can point
    // it at a folder of its own; an empty path restores the default.
    static std::filesystem::path GeneratedResourceDir();
    static void SetGeneratedResourceDir(std::filesystem::path dir);
    // $XDG_DATA_HOME/<folder> (or ~/.local/share/<folder>), unless overridden.
    static std::filesystem::path DataDir();
    static void SetDataDir(std::filesystem::path dir);
    // $XDG_CONFIG_HOME/<folder> (or ~/.config/<folder>), unless overridden.
    static std::filesystem::path ConfigDir();
    static void SetConfigDir(std::filesystem::path dir);
};

}  // namespace engine
