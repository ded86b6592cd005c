// The names the engine gives the program it runs: the folder its data and
// config directories are named after, the prefix of its environment settings
// ("<prefix>_RESOURCES", ...) and the library name its saved record classes
// carry in a file. The program hands its identity in once, before it reads a
// setting or opens a file; the engine itself names no program.
#pragma once

#include <string>

namespace engine {

struct AppIdentity {
    std::string folderName = "engine-app";
    std::string envPrefix = "ENGINE";
    std::string recordLibrary = "App, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static const AppIdentity& Current();
    // Returns true so that a program can hand its identity in from a static initialiser.
    static bool Set(AppIdentity identity);

    // The value of the environment setting "<prefix>_<name>", or null when unset or empty.
    static const char* Env(const char* name);
    // The environment setting's full name, "<prefix>_<name>", for settings where empty is a value.
    static std::string EnvName(const char* name);
};

}  // namespace engine
