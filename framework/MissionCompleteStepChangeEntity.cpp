/*
 * Works out a goal that grows with each clear: CompleteStep fills its cache through the virtual
 * GetCurrentCompleteStep, so a subclass can swap the formula.
 */
#include "framework/MissionCompleteStepChangeEntity.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Mission.h"

namespace QXPackage {

int MissionCompleteStepChangeEntity::CompleteStep() {
    // Zero marks an empty cache, so a goal of 0 is recomputed on each call.
    if (cachedCompleteStep == 0) CacheCompleteStep();
    return cachedCompleteStep;
}

int MissionCompleteStepChangeEntity::GetCurrentCompleteStep(int clearCount) {
    return completeStep * (clearCount + 1);
}

void MissionCompleteStepChangeEntity::CacheCompleteStep() {
    cachedCompleteStep = GetCurrentCompleteStep(Mission::GetClearCount(id));
}

ENGINE_REFLECT(MissionCompleteStepChangeEntity) {
    type.BaseType<MissionEntity>();
}

}  // namespace QXPackage
