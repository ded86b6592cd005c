/*
 * Writes one flag, to the Flag store or to the tutorial manager as target selects, and does
 * nothing when the selected one has no instance.
 */
#include "framework/PMTuFlag.h"

#include "framework/Flag.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMTuFlag) {
    engine::RegisterFsmAction(type);
}

void PMTuFlag::Act() {
    if (target == Target::Flag) {
        Flag* flags = Flag::Instance.get();
        if (!flags) return;
        // With 3 stored and value 2, Add writes 5 and Set writes 2.
        flags->SetFlag(flagName, actionType == ActionType::Add ? flags->GetFlag(flagName) + value : value);
        return;
    }
    auto* tutorials = TutorialManager::Instance();
    if (!tutorials) return;
    tutorials->SetFlag(flagName,
                       actionType == ActionType::Add ? tutorials->GetFlag(flagName) + value : value);
}

}  // namespace QXPackage
