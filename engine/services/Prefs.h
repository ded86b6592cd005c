// The preference store: integers, floats and strings by key, kept in a JSON file
// in the config directory and written when Save is called.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Prefs {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file (atomically); false when it could not be written.
    static bool Save();
    // Forgets what is in memory, so that the next access reads the file again.
    static void Reload();
    static std::filesystem::path FilePath();
};

}  // namespace engine
