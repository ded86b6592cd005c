// The saved store of mission progress: a dictionary from mission id to its
// state, handed out by reference so that the mission service writes into it.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "framework/MissionState.h"

namespace QXPackage {

class IMission {
public:
    virtual ~IMission() = default;
    virtual engine::Dictionary<std::string, MissionState>& MissionDict() = 0;
};

}  // namespace QXPackage
