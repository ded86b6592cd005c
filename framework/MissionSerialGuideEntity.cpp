/*
 * Computes the growing goal of a guide mission and raises the flags listed in its comma-separated
 * texts.
 */
#include "framework/MissionSerialGuideEntity.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"

namespace QXPackage {
namespace {

void ApplyFlags(const std::string& text) {
    if (text.empty() || !Flag::Instance) return;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last piece comma is npos, and substr cuts the huge length at the end of the
        // text; pieces are not trimmed.
        Flag::Instance->SetFlagFormatIfBlow(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

}  // namespace

int MissionSerialGuideEntity::GetCurrentCompleteStep(int clearCount) {
    const float goal = float(completeStep);
    const float c = float(clearCount);
    // A goal of 10 with _multiplier 0.5, _adder 3 and two clears gives 10 + 10 + 6 = 26.
    const float value = goal + _multiplier * goal * c + _adder * c;
    return int(std::nearbyint(value));
}

void MissionSerialGuideEntity::SetOpenFlag() {
    ApplyFlags(_openFlag);
}
void MissionSerialGuideEntity::SetCompleteFlag() {
    ApplyFlags(_completeFlag);
}

ENGINE_REFLECT(MissionSerialGuideEntity) {
    type.BaseType<MissionCompleteStepChangeEntity>();
}

}  // namespace QXPackage
