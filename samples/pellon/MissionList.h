// Walks a mission list with loops: a loop runs its entries _loopCount times
// (without end when negative, not at all when 0) and loops nest. A loop's
// closing entry without an open loop is a plain entry.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/MissionListEntity.h"

namespace QXPackage::Pellon {

class MissionList {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.MissionList";

    int _currentIndex = 0;
    std::vector<int> _loopStack;        // passes left of each open loop
    std::vector<int> _groupStartIndex;  // where each open loop starts
    std::vector<MissionListEntity> _list;

    // Starts at the first entry and steps startIndex times.
    void Init(int startIndex);
    // The mission of the next entry, or none past the end.
    std::shared_ptr<MissionEntity> Next();
    std::shared_ptr<MissionEntity> CurrentMission() const;

    template <class V>
    void Fields(V& v) {
        v("_currentIndex", _currentIndex);
        v("_loopStack", _loopStack);
        v("_groupStartIndex", _groupStartIndex);
        v("_list", _list);
    }

private:
    void EnterLoop();
};

}  // namespace QXPackage::Pellon
