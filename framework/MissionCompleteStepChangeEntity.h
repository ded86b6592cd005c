// A mission whose goal grows with the number of times it was cleared: the goal
// for a clear count c is completeStep x (c + 1). The goal is cached on first use
// and refreshed only by CacheCompleteStep.
#pragma once

#include <string_view>

#include "framework/MissionEntity.h"

namespace QXPackage {

class MissionCompleteStepChangeEntity : public MissionEntity {
public:
    static constexpr std::string_view ClassName = "QXPackage.MissionCompleteStepChangeEntity";

    // Not authored; 0 until computed.
    int cachedCompleteStep = 0;

    int CompleteStep() override;
    virtual int GetCurrentCompleteStep(int clearCount);
    // The goal for the stored clear count (0 without a record).
    void CacheCompleteStep();

    template <class V>
    void Fields(V& v) {
        MissionEntity::Fields(v);
    }
};

}  // namespace QXPackage
