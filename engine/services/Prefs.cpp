/*
 * Keeps preferences in memory as one JSON object, loaded from disk on first use and shared by all
 * callers under one mutex. Each entry stores its kind beside its value, and the getters return the
 * fallback when either does not match. Setters and deletes change memory only; Save writes the
 * file and Reload drops the memory copy. The mutex is not recursive, so a method holding it must
 * not call another that locks.
 */
#include "engine/services/Prefs.h"

#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    // Empty means not loaded yet, which differs from a loaded object without entries.
    std::optional<nlohmann::json> data;
};

Store& S() {
    static Store s;
    return s;
}

// Call with the mutex held. The returned reference is valid until Reload resets the store.
nlohmann::json& Data() {
    auto& s = S();
    if (!s.data) {
        // Set before reading, so a missing or damaged file leaves an empty object and is not read
        // again on every access.
        s.data = nlohmann::json::object();
        std::ifstream in(Prefs::FilePath());
        if (in) {
            try {
                auto j = nlohmann::json::parse(in);
                if (j.is_object())
                    s.data = j;
                else
                    Log::Warningf("{}: not a preference file; starting empty", Prefs::FilePath().string());
            } catch (const std::exception& e) {
                Log::Warningf("{}: damaged preference file ({}); starting empty", Prefs::FilePath().string(),
                              e.what());
            }
        }
    }
    return *s.data;
}

// Finds the value only if it was stored under the same kind: a key set by SetInt gives null for
// "float". The pointer leads into the store, so use it before releasing the lock.
const nlohmann::json* Entry(const std::string& key, const char* kind) {
    auto& d = Data();
    auto it = d.find(key);
    if (it == d.end() || !it->is_object() || it->value("kind", "") != kind || !it->contains("value"))
        return nullptr;
    return &(*it)["value"];
}

}  // namespace

std::filesystem::path Prefs::FilePath() {
    return Paths::ConfigDir() / "prefs.json";
}

int Prefs::GetInt(const std::string& key, int fallback) {
    std::lock_guard lock(S().mutex);
    auto* e = Entry(key, "int");
    // The type is checked as well as the kind, since an edited file may hold 1.5 under "int"; that
    // yields the fallback.
    return e && e->is_number_integer() ? e->get<int>() : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = {{"kind", "int"}, {"value", value}};
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    std::lock_guard lock(S().mutex);
    auto* e = Entry(key, "float");
    return e && e->is_number() ? e->get<float>() : fallback;
}

void Prefs::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = {{"kind", "float"}, {"value", value}};
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    std::lock_guard lock(S().mutex);
    auto* e = Entry(key, "string");
    return e && e->is_string() ? e->get<std::string>() : fallback;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().mutex);
    Data()[key] = {{"kind", "string"}, {"value", value}};
}

// Looks at the key alone, so it can be true while a getter of another kind returns its fallback.
bool Prefs::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return Data().contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    Data().erase(key);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    Data() = nlohmann::json::object();
}

// Writes a temporary file beside the target and renames it over the old one, so a failed write
// leaves the previous preferences in place.
bool Prefs::Save() {
    std::lock_guard lock(S().mutex);
    auto path = FilePath();
    std::error_code ec;
    // An error here is not checked, as opening the file below then fails and is reported.
    std::filesystem::create_directories(path.parent_path(), ec);
    auto tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) {
            Log::Errorf("preferences could not be written to {}", tmp.string());
            return false;
        }
        out << Data().dump(2);
        // Pushes buffered data out so that a write error shows in the stream state before the
        // rename. The enclosing block closes the file first.
        out.flush();
        if (!out) {
            Log::Errorf("preferences could not be written to {}", tmp.string());
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Errorf("preferences could not be saved: {}", ec.message());
        return false;
    }
    return true;
}

// Unsaved changes are lost; the next access reads the file again.
void Prefs::Reload() {
    std::lock_guard lock(S().mutex);
    S().data.reset();
}

}  // namespace engine
