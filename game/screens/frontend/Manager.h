// The front end's day-pass and attendance handler. Declared here with what the
// saved progress takes part in: the day-pass check, today's reset of the
// rewarded-ad gems and the attendance mark; offering the reward comes with the
// attendance screens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class Manager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Manager";

    void OnEnable() override;
    void OnDisable() override;

    // Called from the scene graph.
    void DayPassCheck();
    void OnDayPass(int days);
    // Marks today present in the attendance record.
    void CheckAndGetAttReward();
};

}  // namespace QXPackage::Vorlane
