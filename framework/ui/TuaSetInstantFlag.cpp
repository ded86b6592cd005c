/*
 * Writes the flag through the tutorial manager, which drops the write when no tutorial is running.
 */
#include "framework/ui/TuaSetInstantFlag.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaSetInstantFlag) {}

void TuaSetInstantFlag::Next(EndCallback endCallback) {
    TutorialManager::Instance()->SetFlag(flagName, flagValue);
    Report(endCallback);
}

}  // namespace QXPackage
