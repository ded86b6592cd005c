/*
 * Stores a text value under a name in the tutorial manager; with no tutorial running, nothing is
 * stored.
 */
#include "framework/ui/TuaSetInstantStringFlag.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

ENGINE_REFLECT(TuaSetInstantStringFlag) {}

void TuaSetInstantStringFlag::Next(EndCallback endCallback) {
    TutorialManager::Instance()->SetStringFlag(flagName, flagValue);
    Report(endCallback);
}

}  // namespace QXPackage
