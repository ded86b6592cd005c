/*
 * Keeps one process-wide table of record types, indexed by class name and by type key, with a
 * mutex around each access. Add fills both indexes, and the two lookups return pointers that
 * outlive the lock, because entries are neither erased nor overwritten.
 */
#include "engine/services/RecordRegistry.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, RecordType> byName;
    std::unordered_map<const void*, const RecordType*> byKey;
};

// A function-local static, so that registrations run by static initializers in other source files
// find the table already constructed.
Table& Records() {
    static Table table;
    return table;
}

}  // namespace

bool RecordRegistry::Add(const RecordType& type) {
    auto& t = Records();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(std::string(type.className));
    if (it != t.byName.end()) {
        if (it->second.key == type.key) return true;
        Log::Errorf("Record class {} is registered twice by two different types; the second is ignored",
                    type.className);
        return false;
    }
    auto [entry, added] = t.byName.emplace(std::string(type.className), type);
    // Points into byName: an unordered_map keeps its elements in place when it rehashes, so the
    // address stays valid as more classes are added.
    t.byKey[type.key] = &entry->second;
    return true;
}

const RecordType* RecordRegistry::Find(std::string_view className) {
    auto& t = Records();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(std::string(className));
    return it == t.byName.end() ? nullptr : &it->second;
}

const RecordType* RecordRegistry::FindByKey(const void* key) {
    auto& t = Records();
    std::lock_guard lock(t.mutex);
    auto it = t.byKey.find(key);
    return it == t.byKey.end() ? nullptr : it->second;
}

}  // namespace engine
