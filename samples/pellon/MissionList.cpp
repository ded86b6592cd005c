/*
 * Steps a position through _list and keeps two stacks in parallel, one with the passes left and
 * one with the start index of each open loop. EnterLoop pushes to both and Next pops both, so they
 * must stay the same length.
 */
#include "samples/pellon/MissionList.h"

namespace QXPackage::Pellon {

void MissionList::Init(int startIndex) {
    _loopStack.clear();
    _groupStartIndex.clear();
    _currentIndex = 0;
    EnterLoop();
    for (int i = 0; i < startIndex; ++i) Next();
}

void MissionList::EnterLoop() {
    const int n = int(_list.size());
    if (_currentIndex < 0 || _currentIndex >= n) return;
    const MissionListEntity& e = _list[size_t(_currentIndex)];
    if (!e._loopIn) return;
    // Jumping back for another pass lands on the start entry with its loop still open; pushing it
    // again would restart the count.
    if (!_groupStartIndex.empty() && _groupStartIndex.back() == _currentIndex) return;  // a repeat pass
    if (e._loopCount != 0) {
        _loopStack.push_back(e._loopCount);
        _groupStartIndex.push_back(_currentIndex);
        return;
    }
    // A loop of no passes: skip to the entry after the one that closes it.
    int depth = 0, i = _currentIndex;
    // Nested loops raise the depth: two starts and then two ends give 1, 2, 1, 0, and the search
    // stops at the 0.
    for (; i < n; ++i) {
        if (_list[size_t(i)]._loopIn) ++depth;
        if (_list[size_t(i)]._loopOut) --depth;
        if (depth == 0) break;
    }
    _currentIndex = i < n ? i + 1 : n;
}

std::shared_ptr<MissionEntity> MissionList::Next() {
    const int n = int(_list.size());
    if (_currentIndex >= n) return nullptr;
    const MissionListEntity& e = _list[size_t(_currentIndex)];
    if (e._loopOut && !_loopStack.empty()) {
        // With a count of 2, the first arrival leaves 1 and jumps back, the second leaves 0 and
        // moves on. A negative count is not lowered, so it never gets to 0.
        if (_loopStack.back() > 0) --_loopStack.back();
        if (_loopStack.back() != 0) {
            _currentIndex = _groupStartIndex.back();
        } else {
            _loopStack.pop_back();
            _groupStartIndex.pop_back();
            ++_currentIndex;
        }
    } else {
        ++_currentIndex;
    }
    if (_currentIndex < n) EnterLoop();
    return CurrentMission();
}

std::shared_ptr<MissionEntity> MissionList::CurrentMission() const {
    if (_currentIndex < 0 || _currentIndex >= int(_list.size())) return nullptr;
    return _list[size_t(_currentIndex)]._mission;
}

}  // namespace QXPackage::Pellon
