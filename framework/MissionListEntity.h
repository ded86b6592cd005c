// One entry of a mission list: a mission, and whether a loop opens here (with
// how many passes it runs) or closes here. An entry may open and close a loop.
#pragma once

#include <memory>
#include <string_view>

#include "framework/MissionEntity.h"

namespace QXPackage {

struct MissionListEntity {
    static constexpr std::string_view ClassName = "QXPackage.MissionListEntity";
    bool _loopIn = false;
    bool _loopOut = false;
    std::shared_ptr<MissionEntity> _mission;
    int32_t _loopCount = 0;

    template <class V>
    void Fields(V& v) {
        v("_loopIn", _loopIn);
        v("_loopOut", _loopOut);
        v("_mission", _mission);
        v("_loopCount", _loopCount);
    }
};

}  // namespace QXPackage
