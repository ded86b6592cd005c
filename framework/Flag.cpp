/*
 * Keeps flags by linear search over the array the store hands out and raises the events once that
 * array is up to date, so a listener reading the flag back sees the new value. The text-based
 * methods parse first and then go through GetFlag and SetFlag. Without a store, reads give 0 and
 * writes do nothing.
 */
#include "framework/Flag.h"

#include <vector>

#include "framework/FlagText.h"

namespace QXPackage {

int Flag::GetFlag(const std::string& name) const {
    if (!_flag) return 0;
    for (const auto& entry : _flag->FlagArray())
        if (entry.key == name) return entry.value;
    return 0;
}

void Flag::SetFlag(const std::string& name, int value) {
    if (value == 0) {
        RemoveFlag(name);
        return;
    }
    if (!_flag) return;
    auto& array = _flag->FlagArray();
    for (auto& entry : array)
        if (entry.key == name) {
            // Return straight after the event: a listener may replace the array, which would
            // invalidate this loop.
            entry.value = value;
            _OnFlagChange.Raise(name);
            return;
        }
    // The array is replaced as a whole, never grown in place.
    std::vector<FlagEntity> next;
    next.reserve(array.size() + 1);
    next = array;
    next.push_back({name, value});
    array = std::move(next);
    // A flag added with a negative value raises only the change event.
    if (value > 0) _OnFirstFlagSet.Raise(name);
    _OnFlagChange.Raise(name);
}

void Flag::RemoveFlag(const std::string& name) {
    if (!_flag) return;
    auto& array = _flag->FlagArray();
    size_t found = array.size();
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i].key == name) {
            found = i;
            break;
        }
    // This also covers an empty array, for which size() - 1 below would wrap around.
    if (found == array.size()) return;
    std::vector<FlagEntity> next;
    next.reserve(array.size() - 1);
    for (size_t i = 0; i < array.size(); ++i)
        if (i != found) next.push_back(array[i]);
    array = std::move(next);
    _OnFlagChange.Raise(name);
}

void Flag::SetFlagFormat(const std::string& text) {
    auto flag = FlagText::Parse(text);
    if (!flag) return;
    SetFlag(flag->name, flag->hasValue ? flag->value : 1);
}

bool Flag::HasFlagFormat(const std::string& text) const {
    auto flag = FlagText::Parse(text);
    if (!flag) return false;
    int current = GetFlag(flag->name);
    return flag->hasValue ? current == flag->value : current > 0;
}

void Flag::SetFlagFormatIfBlow(const std::string& text) {
    auto flag = FlagText::Parse(text);
    if (!flag) return;
    int current = GetFlag(flag->name);
    if (!flag->hasValue) {
        if (current == 0) SetFlag(flag->name, 1);
        return;
    }
    if (flag->value < 1) return;
    // With "tuto1:3", a stored 1 becomes 3 and a stored 5 stays.
    if (current < flag->value) SetFlag(flag->name, flag->value);
}

}  // namespace QXPackage
