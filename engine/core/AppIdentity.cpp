#include "engine/core/AppIdentity.h"

#include <cstdlib>

namespace engine {
namespace {

AppIdentity& Stored() {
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

const char* AppIdentity::Env(const char* name) {
    const std::string var = Stored().envPrefix + "_" + name;
    const char* value = std::getenv(var.c_str());
    return value && *value ? value : nullptr;
}

}  // namespace engine
