/*
 * Reads and writes text flags by linear search over the store's array, changing an existing entry
 * in place and replacing the whole array to add or remove one. Without a store, reads give "" and
 * writes do nothing.
 */
#include "framework/FlagString.h"

#include <vector>

namespace QXPackage {

std::string FlagString::GetFlag(const std::string& name) const {
    if (!_flag) return "";
    for (const auto& entry : _flag->FlagArray())
        if (entry.key == name) return entry.value;
    return "";
}

void FlagString::SetFlag(const std::string& name, const std::string& value) {
    if (value.empty()) {
        RemoveFlag(name);
        return;
    }
    if (!_flag) return;
    auto& array = _flag->FlagArray();
    for (auto& entry : array)
        if (entry.key == name) {
            entry.value = value;
            return;
        }
    std::vector<FlagStringEntity> next = array;
    next.push_back({name, value});
    array = std::move(next);
}

void FlagString::RemoveFlag(const std::string& name) {
    if (!_flag) return;
    auto& array = _flag->FlagArray();
    std::vector<FlagStringEntity> next;
    bool found = false;
    for (const auto& entry : array) {
        // Only the first match is dropped, the same entry that GetFlag would read.
        if (!found && entry.key == name) {
            found = true;
            continue;
        }
        next.push_back(entry);
    }
    // An unknown name leaves the array untouched.
    if (found) array = std::move(next);
}

}  // namespace QXPackage
