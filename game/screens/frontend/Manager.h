// The front end's day-change listener: on a new day it resets today's
// rewarded-ad gems, marks the day attended and queues the attendance popup
// while today's reward waits. A device date before the first start (a negative
// day) marks and queues nothing.
#pragma once

#include <string_view>

#include "framework/Singleton.h"

namespace QXPackage::Vorlane {

class Manager : public Singleton<Manager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Manager";
    static constexpr const char* kPopupName = "ModalAttendanceReward";

    void OnEnable() override;
    void OnDisable() override;

    // Called from the scene graph.
    static void DayPassCheck();
    void OnDayPass(int days);
    // Marks today attended and queues the popup when today's reward waits.
    void CheckAndGetAttReward();
};

}  // namespace QXPackage::Vorlane
