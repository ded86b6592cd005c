/*
 * Lets a click through to the onClick listeners only when ConditionCheck, asked afresh on every
 * click, agrees.
 */
#include "framework/FlagButton.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

void FlagButton::OnPointerClick() {
    if (ConditionCheck()) onClick.Invoke();
}

bool FlagButton::ConditionCheck() {
    if (disableOnTutorialState && TutorialManager::IsInTutorial()) return false;
    // With no flag service or no flag name there is nothing to compare, so the click passes.
    if (!Flag::Instance || flagName.empty()) return true;
    int value = 0;
    TutorialManager* tutorial = TutorialManager::_instance.get();
    if (!tutorial || !tutorial->TryGetFlag(flagName, value)) value = Flag::Instance->GetFlag(flagName);
    switch (enableCondition) {
        case EnableCondition::Equal:
            return value == num;
        case EnableCondition::Not:
            return value != num;
        case EnableCondition::Above:
            return value >= num;
        case EnableCondition::Below:
            return value <= num;
    }
    // Reached only if enableCondition holds a number outside the four cases.
    return false;
}

ENGINE_REFLECT(FlagButton) {
    type.BaseType<engine::Button>();
}

}  // namespace QXPackage
