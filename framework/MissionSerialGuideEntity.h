// A guide mission of a series: flags that open it and mark it complete, a
// shortcut and tips for a guide screen, and a goal that grows by a multiplier
// and an adder per clear: completeStep + _multiplier x completeStep x c + _adder x c
// (single precision, rounded half to even).
#pragma once

#include <string>
#include <string_view>

#include "framework/MissionCompleteStepChangeEntity.h"

namespace QXPackage {

class MissionSerialGuideEntity : public MissionCompleteStepChangeEntity {
public:
    static constexpr std::string_view ClassName = "QXPackage.MissionSerialGuideEntity";

    std::string _shortCutPath;
    std::string _shortCutDisableState;
    std::string _openFlag;
    std::string _completeFlag;
    bool _completeAndDisableGuideMissionBadge = false;
    std::string _openTip;
    std::string _completeTip;
    float _multiplier = 1;
    float _adder = 0;

    int GetCurrentCompleteStep(int clearCount) override;
    // Each comma-separated flag text of _openFlag (or _completeFlag) is raised
    // to at least its value.
    void SetOpenFlag();
    void SetCompleteFlag();

    template <class V>
    void Fields(V& v) {
        MissionCompleteStepChangeEntity::Fields(v);
        v("_shortCutPath", _shortCutPath);
        v("_shortCutDisableState", _shortCutDisableState);
        v("_openFlag", _openFlag);
        v("_completeFlag", _completeFlag);
        v("_completeAndDisableGuideMissionBadge", _completeAndDisableGuideMissionBadge);
        v("_openTip", _openTip);
        v("_completeTip", _completeTip);
        v("_multiplier", _multiplier);
        v("_adder", _adder);
    }
};

}  // namespace QXPackage
