/*
 * Resolves folders in order of preference: an override held in one shared PathState, then the
 * environment, then a default. Nothing is created or checked for existence here. An empty path in
 * PathState means that no override is set.
 */
#include "engine/core/Paths.h"

#include <cstdlib>

#include "engine/core/AppIdentity.h"
#include "engine/core/InstallLayout.h"

namespace engine {
namespace {

struct PathState {
    std::filesystem::path resources, generated, data, config;
};

PathState& S() {
    static PathState s;
    return s;
}

// An unset or empty HOME falls back to the system's temporary directory.
std::filesystem::path Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::temp_directory_path();
}

// An empty variable counts as unset. With HOME=/home/u, no XDG_DATA_HOME and a folder name of
// game, the result is /home/u/.local/share/game.
std::filesystem::path Xdg(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    std::filesystem::path base = v && *v ? std::filesystem::path(v) : Home() / fallback;
    return base / AppIdentity::Current().folderName;
}

}  // namespace

std::filesystem::path Paths::ResourceDir() {
    if (!S().resources.empty()) return S().resources;
    // The environment value is used as it is, with no subfolder appended, whereas an install root
    // gets one.
    if (const char* e = AppIdentity::Env("RESOURCES")) return e;
    if (auto root = InstallLayout::DataRoot(); !root.empty()) return root / "resources";
    return {};
}
void Paths::SetResourceDir(std::filesystem::path dir) {
    S().resources = std::move(dir);
}

std::filesystem::path Paths::GeneratedResourceDir() {
    if (!S().generated.empty()) return S().generated;
    if (const char* e = AppIdentity::Env("GENERATED_RESOURCES")) return e;
    if (auto root = InstallLayout::DataRoot(); !root.empty()) return root / "generated";
    return {};
}
void Paths::SetGeneratedResourceDir(std::filesystem::path dir) {
    S().generated = std::move(dir);
}

std::filesystem::path Paths::DataDir() {
    if (!S().data.empty()) return S().data;
    return Xdg("XDG_DATA_HOME", ".local/share");
}
void Paths::SetDataDir(std::filesystem::path dir) {
    S().data = std::move(dir);
}

std::filesystem::path Paths::ConfigDir() {
    if (!S().config.empty()) return S().config;
    return Xdg("XDG_CONFIG_HOME", ".config");
}
void Paths::SetConfigDir(std::filesystem::path dir) {
    S().config = std::move(dir);
}

}  // namespace engine
