/*
 * Keeps one process-wide state that decides how platform queries are answered. The country query
 * prefers an override, even one that holds none, and only then reads the environment; the folder
 * and quit requests go on to Paths and Application, with each exit counted.
 */
#include "engine/services/AndroidBridge.h"

#include <cstdlib>

#include "engine/core/AppIdentity.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct BridgeState {
    bool overridden = false;
    std::optional<std::string> country;
    int exits = 0;
};

BridgeState& S() {
    static BridgeState s;
    return s;
}

}  // namespace

std::optional<std::string> AndroidBridge::NetworkCountryIso() {
    if (S().overridden) return S().country;
    if (const char* e = std::getenv(AppIdentity::EnvName("NETWORK_COUNTRY").c_str())) return std::string(e);
    return std::nullopt;
}

void AndroidBridge::SetNetworkCountry(std::optional<std::string> code) {
    S().overridden = true;
    S().country = std::move(code);
}

// Lowering the flag, not just emptying the value, is what lets the query read the environment
// again.
void AndroidBridge::ClearNetworkCountry() {
    S().overridden = false;
    S().country.reset();
}

std::filesystem::path AndroidBridge::FilesDir() {
    return Paths::DataDir();
}

void AndroidBridge::Exit() {
    ++S().exits;
    Log::Info("quit plug-in: exit");
    Application::Quit();
}

int AndroidBridge::exitCalls() {
    return S().exits;
}

void AndroidBridge::ResetState() {
    S() = BridgeState{};
}

}  // namespace engine
