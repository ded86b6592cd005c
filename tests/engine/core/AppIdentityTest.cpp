// The program's identity decides the folders and environment settings the
// engine uses; the engine names no program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AppIdentity.h"
#include "engine/core/Paths.h"

using engine::AppIdentity;
using engine::Paths;

namespace {

// Swaps in a probe identity and a scratch environment; puts everything back.
class AppIdentityProbe : public ::testing::Test {
protected:
    void SetUp() override {
        // The identity is a value shared by the whole process, so it is copied before the probe
        // replaces it and TearDown can hand the same one back.
        _saved = AppIdentity::Current();
        AppIdentity probe = _saved;  // the record library stays: saved types cache it
        probe.folderName = "probe-app";
        probe.envPrefix = "PROBEAPP";
        AppIdentity::Set(probe);
        Remember("XDG_DATA_HOME");
        Remember("XDG_CONFIG_HOME");
        Remember("PROBEAPP_RESOURCES");
        // With the overrides cleared, folders come from the environment again, so a folder chosen
        // by an earlier test cannot answer for the probe.
        Paths::SetDataDir({});
        Paths::SetConfigDir({});
        Paths::SetResourceDir({});
    }
    void TearDown() override {
        // A variable that was not set before is removed rather than set to an empty text, so later
        // tests find it as it was.
        for (auto& [name, value] : _env)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        AppIdentity::Set(_saved);
        Paths::SetDataDir({});
        Paths::SetConfigDir({});
        Paths::SetResourceDir({});
    }
    void Remember(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        // The text is copied because a later setenv may invalidate what getenv returned; nullopt
        // keeps "not set" apart from "set but empty".
        _env.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }

private:
    AppIdentity _saved;
    std::vector<std::pair<std::string, std::optional<std::string>>> _env;
};

}  // namespace

TEST_F(AppIdentityProbe, FoldersAreNamedAfterTheProgram) {
    // The base folder comes from the variable and the last part from folderName: /tmp/probe-data
    // plus probe-app.
    setenv("XDG_DATA_HOME", "/tmp/probe-data", 1);
    setenv("XDG_CONFIG_HOME", "/tmp/probe-config", 1);
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/tmp/probe-data/probe-app"));
    EXPECT_EQ(Paths::ConfigDir(), std::filesystem::path("/tmp/probe-config/probe-app"));
}

TEST_F(AppIdentityProbe, EnvironmentSettingsCarryTheProgramsPrefix) {
    setenv("PROBEAPP_RESOURCES", "/tmp/probe-resources", 1);
    EXPECT_EQ(Paths::ResourceDir(), std::filesystem::path("/tmp/probe-resources"));
    EXPECT_STREQ(AppIdentity::Env("RESOURCES"), "/tmp/probe-resources");

    setenv("PROBEAPP_RESOURCES", "", 1);  // empty counts as unset
    EXPECT_EQ(AppIdentity::Env("RESOURCES"), nullptr);
    EXPECT_NE(Paths::ResourceDir(), std::filesystem::path(""));
}

TEST_F(AppIdentityProbe, AnOverrideWinsOverTheEnvironment) {
    setenv("PROBEAPP_RESOURCES", "/tmp/probe-resources", 1);
    // The variable stays set here, so the result shows which source is asked first.
    Paths::SetResourceDir("/tmp/chosen");
    EXPECT_EQ(Paths::ResourceDir(), std::filesystem::path("/tmp/chosen"));
}
