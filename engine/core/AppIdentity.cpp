/*
 * Keeps one process-wide identity that Set replaces as a whole; setting names are built from its
 * prefix at each call.
 */
#include "engine/core/AppIdentity.h"

#include <cstdlib>

namespace engine {
namespace {

AppIdentity& Stored() {
    // Built on first use, so Set also works from a static initialiser in another source file.
    static AppIdentity identity;
    return identity;
}

}  // namespace

const AppIdentity& AppIdentity::Current() {
    return Stored();
}

bool AppIdentity::Set(AppIdentity identity) {
    Stored() = std::move(identity);
    return true;
}

std::string AppIdentity::EnvName(const char* name) {
    return Stored().envPrefix + "_" + name;
}

const char* AppIdentity::Env(const char* name) {
    const char* value = std::getenv(EnvName(name).c_str());
    return value && *value ? value : nullptr;
}

}  // namespace engine
